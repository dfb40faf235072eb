import QtQuick
import Ombrel

// A disc with a sign: close, back, plus, minus or down.
BareButton {
    id: button

    property string sign: "back"
    // dark, red or jade
    property string tone: "dark"

    width: 80; height: width
    source: "Image/kit/disc_" + tone

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        width: button.width / 2; height: width
        source: "Image/kit/" + button.sign
    }
}
