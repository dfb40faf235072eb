import QtQuick
import Ombrel
import Kit

// For PropertyTip: an emblem, a name and, once code gives one, a level.
Widget {
    id: tip

    property int size: 30
    property color color: Theme.ink
    property bool showsLevel: true

    width: 300; height: Math.round(size * 1.6)

    Picture { id: emblem; objectName: "propertyImg"; width: tip.height; height: width }
    Label {
        id: title
        objectName: "propertyText"
        x: emblem.width + 8
        width: Math.min(implicitWidth, tip.width - x - (badge.visible ? badge.width + 10 : 0)); height: tip.height
        size: tip.size; bold: true
        color: tip.color
    }
    Rectangle {
        id: badge
        anchors { left: title.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: level.width + 20; height: 34
        visible: tip.showsLevel && level.text !== ""
        radius: 17
        color: Theme.cinnabar
        border { width: 2; color: "#E2B95C" }

        Label {
            id: level
            objectName: "levelText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 96)
            size: 22; bold: true
            color: Theme.cream
        }
    }
}
