import QtQuick
import Ombrel
import Kit

// For danBgImg.
Widget {
    id: tile

    property alias nameColor: name.color
    property alias nameSize: name.size
    property int frameSize: 96

    width: 128; height: frameSize + name.height

    ItemFrame {
        id: frame
        objectName: "_danBgImg"; iconName: "danImg"
        anchors.horizontalCenter: parent.horizontalCenter
        width: tile.frameSize
    }
    CountTag { objectName: "danNumText"; anchors { right: frame.right; bottom: frame.bottom; margins: 4 } }
    Label {
        id: name
        objectName: "danNameText"
        y: tile.frameSize; width: parent.width; height: size * 1.6
        size: 22; centred: true
    }
}
