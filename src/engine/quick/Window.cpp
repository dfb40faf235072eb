/*
 * Sets up the program's window: a canvas scaled to a reference size, its named layers, and the QML
 * engine, with animations timed by Clock. The constructor registers the item types, installs the
 * driver and builds the layers before the first FitCanvas; a resize or a new reference fits them
 * again. Components are cached by file and share the window's engine.
 */
#include "engine/quick/Window.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/quick/Items.h"
#include "engine/quick/SkeletonItem.h"
#include "engine/time/Task.h"

#include <mutex>

namespace Quick {
namespace {

Window* instance = nullptr;

void RegisterItems() {
    qmlRegisterTypesAndRevisions<WidgetItem, TemplateItem, PictureItem, TappableItem, SkeletonItem>("Ombrel", 1);
    qmlRegisterModule("Ombrel", 1, 0);
}

} // namespace

qint64 ClockDriver::elapsed() const {
    // Clock seconds become milliseconds: 1.25 s after the start gives 1250.
    return qRound64((Clock::Now() - _startTime) * 1000);
}

void ClockDriver::start() {
    _startTime = Clock::Now();
    QAnimationDriver::start();
}

Window::Window() : _canvas(std::make_unique<QQuickItem>()) {
    static std::once_flag once;
    std::call_once(once, RegisterItems);
    instance = this;
    _driver.install();
    _qml.addImportPath(QString::fromStdString(ResourceLoader::ShareFolder() / "builtin"));

    setColor(QColor(0x0B, 0x1A, 0x24));
    _canvas->setObjectName("UIRoot");
    _canvas->setParentItem(contentItem());
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    // The order must match Stage::Layer, whose values index the canvas's children.
    for (const char* layer : {"Bg", "Common", "Navigation", "PopUI", "CanvasPanel", "TopUI", "Mask", "Fade"})
        (new QQuickItem(_canvas.get()))->setObjectName(layer);
    FitCanvas();
}

Window::~Window() {
    // Dropped while Instance() still answers, so that code run by dying items can reach the
    // window.
    _canvas.reset();
    _driver.uninstall();
    instance = nullptr;
}

Window& Window::Instance() {
    return *instance;
}

void Window::SetReference(QSizeF reference) {
    _reference = reference;
    FitCanvas();
}

QQmlComponent& Window::Component(const std::filesystem::path& file) {
    auto& component = _components[file];
    if (!component)
        component = std::make_unique<QQmlComponent>(&_qml, QUrl::fromLocalFile(QString::fromStdString(file)));
    return *component;
}

void Window::AdvanceAnimations() {
    if (_driver.isRunning())
        _driver.advance();
}

void Window::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitCanvas();
}

void Window::FitCanvas() {
    // A window without a size yet counts as the reference, so the scale is 1 and not a zero to
    // divide by.
    const QSizeF window = size().isEmpty() ? _reference : QSizeF(size());
    // The smaller ratio keeps the whole reference in sight. A 1080 by 1920 window on 750 by 1500
    // gives min(1.44, 1.28) = 1.28, so the canvas is 843.75 by 1500.
    const double scale = std::min(window.width() / _reference.width(), window.height() / _reference.height());
    _canvas->setScale(scale);
    _canvas->setSize(window / scale);
    for (QQuickItem* layer : _canvas->childItems())
        layer->setSize(_canvas->size());
}

} // namespace Quick
