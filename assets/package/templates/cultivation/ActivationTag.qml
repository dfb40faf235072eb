import QtQuick
import Kit

// Says whether a pet or a seat is activated.
Rectangle {
    id: tag

    property bool lit: true

    width: 92; height: 34
    radius: 8
    color: lit ? Theme.jade : "#857A68"

    Label { anchors.centerIn: parent; size: 22; bold: true; color: Theme.cream; text: tag.lit ? "已激活" : "未激活" }
}
