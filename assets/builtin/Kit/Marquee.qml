import QtQuick
import Ombrel

// A band across the screen, with the strip `Announcement`.
Rectangle {
    width: 750; height: 42
    clip: true
    color: "#660B1A24"

    Widget {
        objectName: "Announcement"
        width: 2400; height: parent.height
        visible: false

        Label { objectName: "announcementText"; anchors.fill: parent; size: 24; centred: true; color: Theme.gold }
    }
}
