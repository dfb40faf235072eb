import QtQuick
import Ombrel
import Kit

// An avatar in its frame. Code binds the picture by `pictureName`.
Item {
    property alias pictureName: face.objectName

    width: 112; height: width

    Picture {
        id: face
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.78); height: width
        source: "Image/Common/head"
        mode: Picture.Cover
        round: true
    }
    Picture { anchors.fill: parent; source: "Image/Common/txk_4" }
}
