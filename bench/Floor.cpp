// The floor that the benchmark sets the game beside: a bare Qt Quick window of the game's size, with one background
// picture and one line of Chinese. It prints "first frame" once it has drawn, and quits then unless told to stay.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <string_view>
#include <utility>

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    if (argc < 2) {
        std::fprintf(stderr, "usage: ombrel-floor PICTURE [--stay]\n");
        return 2;
    }
    const bool stays = argc > 2 && std::string_view(argv[2]) == "--stay";
    QGuiApplication application(argc, argv);

    QQuickWindow window;
    window.resize(750, 1500);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            anchors.fill: parent
            Image { anchors.fill: parent; source: picture; fillMode: Image.PreserveAspectCrop }
            Text {
                anchors.centerIn: parent
                text: "青云之上，仙途漫漫"
                font.family: "LXGW WenKai"
                font.pixelSize: 36
                color: "#f4e7c5"
            }
        })",
                      QUrl());
    QQmlContext context(&engine);
    context.setContextProperty("picture", QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    auto* root = qobject_cast<QQuickItem*>(component.create(&context));
    if (!root) {
        std::fprintf(stderr, "ombrel-floor: %s\n", qPrintable(component.errorString()));
        return 2;
    }
    root->setParentItem(window.contentItem());

    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [stays, shown = false]() mutable {
        if (std::exchange(shown, true))
            return;
        std::printf("first frame\n");
        std::fflush(stdout);
        if (!stays)
            QCoreApplication::quit();
    });
    window.show();
    return QGuiApplication::exec();
}
