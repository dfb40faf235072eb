import QtQuick
import Ombrel

// For HeadControl.
Widget {
    width: 120; height: width

    Picture {
        objectName: "img"
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.78); height: width
        source: "Image/Common/head"
        mode: Picture.Cover
        round: true
    }
    Picture { objectName: "mask"; anchors.fill: parent; source: "Image/Common/txk_4" }
}
