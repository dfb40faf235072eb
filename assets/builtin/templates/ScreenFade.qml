import QtQuick
import Kit

Rectangle {
    objectName: "ScreenFade"
    anchors.fill: parent
    color: Theme.night
    opacity: 0

    Blocker {}
}
