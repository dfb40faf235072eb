import QtQuick
import Ombrel

// For InputComponent.
Widget {
    id: stepper

    property bool showsMax: true

    width: 460; height: 72

    RoundButton { id: sub; objectName: "subBtn"; width: 72; tone: "jade"; sign: "minus" }
    Input {
        objectName: "input"
        anchors { left: sub.right; right: add.left; margins: 6 }
        numeric: true; centred: true
    }
    RoundButton {
        id: add
        objectName: "addBtn"
        x: stepper.width - width - (stepper.showsMax ? 118 : 0)
        width: 72; tone: "jade"; sign: "plus"
    }
    Button {
        objectName: "maxBtn"
        anchors.right: parent.right
        width: 112; height: 72
        visible: stepper.showsMax
        tone: "gold"; text: "最大"
    }
}
