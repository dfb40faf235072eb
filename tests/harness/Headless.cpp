/*
 * Starts Qt on its offscreen platform with software rendering and turns its main-thread warnings
 * into log errors.
 */
#include "harness/Headless.h"

#include "engine/app/Log.h"
#include "engine/assets/ResourceLoader.h"

#include <QGuiApplication>
#include <QThread>

Headless::Headless() {
    // These must be set before the application object exists, since Qt reads them as it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISK_CACHE_PATH", (ResourceLoader::ShareFolder().parent_path() / "qml-cache").c_str());
    // Qt keeps references to these for the application's whole life, so they are static.
    static int argc = 1;
    static std::string name = "ombrel-tests";
    static std::array<char*, 2> argv{name.data()};
    _application = std::make_unique<QGuiApplication>(argc, argv.data());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg && QThread::currentThread() == qGuiApp->thread())
            Log::Error("Qt: {0}", message.toStdString());
        else
            fmt::print(stderr, "Qt: {0}\n", message.toStdString());
    });
}

Headless::~Headless() {
    qInstallMessageHandler(nullptr);
}
