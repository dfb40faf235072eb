#include "harness/FileDialog.h"

#include <QQuickItem>

void AnswerFileDialog(const View& picker, const std::filesystem::path& file) {
    auto* dialog = picker.Item()->findChild<QObject*>("dialog");
    if (!dialog || !dialog->property("visible").toBool())
        throw std::runtime_error("No file dialog is open");
    if (!file.empty())
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(file.c_str()));
    QMetaObject::invokeMethod(dialog, file.empty() ? "reject" : "accept");
}
