import QtQuick
import Ombrel

// A disc with one of the pictures of Image/icon, and a caption across its foot.
BareButton {
    id: button

    property string icon
    property alias text: caption.text

    width: 96; height: width
    source: "Image/kit/disc_dark"
    label: caption

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -3 }
        width: button.width * 0.68; height: width
        source: button.icon ? "Image/icon/" + button.icon : ""
        grey: button.grey
    }
    HudLabel {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.height - 17
        size: 24
    }
}
