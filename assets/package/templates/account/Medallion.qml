import QtQuick
import Ombrel

// One of the pictures of Image/icon on a disc, which takes no taps.
Picture {
    id: medallion

    property string icon

    width: 76; height: width
    source: "Image/kit/disc_dark"

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        width: Math.round(medallion.width * 0.68); height: width
        source: medallion.icon ? "Image/icon/" + medallion.icon : ""
    }
}
