import QtQuick
import Ombrel

// An item's picture in its frame. Code binds the frame by this view's name, and the picture by `iconName`.
Picture {
    property alias iconName: picture.objectName
    property alias icon: picture.source

    width: 112; height: width
    source: "Image/materialBg/n_0"

    Picture {
        id: picture
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.82); height: width
    }
}
