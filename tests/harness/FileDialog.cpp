/*
 * Searches the window's item tree, parents before children, for a shown item whose text is exactly
 * the one given, and clicks its centre.
 */
#include "harness/FileDialog.h"

#include "engine/quick/Window.h"

#include <QTest>

namespace {

const QQuickItem* FindShowing(const QQuickItem* item, const QString& text) {
    // A hidden item hides everything below it, so the whole branch is skipped.
    if (!item->isVisible())
        return nullptr;
    if (item->property("text") == text)
        return item;
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = FindShowing(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

void ClickInFileDialog(const std::string& text) {
    Quick::Window& window = Quick::Window::Instance();
    const QQuickItem* item = nullptr;
    // The folder is listed on another thread, and its rows are made only when the window is drawn.
    const auto isShown = [&] {
        window.grabWindow();
        return (item = FindShowing(window.contentItem(), text.c_str())) != nullptr;
    };
    // Each try starts the search afresh, so the item clicked comes from the last draw.
    if (!QTest::qWaitFor(isShown, 10'000))
        throw std::runtime_error("The file dialog does not show " + text);
    QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}
