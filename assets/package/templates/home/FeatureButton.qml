import QtQuick
import Kit

// An IconButton whose caption lies on a tag, so that it reads over blossoms and snow.
IconButton {
    id: button

    property alias caption: name.text

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.height - 20; z: 1
        width: 76; height: 32

        Label { id: name; anchors.fill: parent; size: 23; bold: true; centred: true; color: Theme.cream }
    }
}
