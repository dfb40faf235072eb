import QtQuick
import Ombrel
import Kit

// For needMaterialsImage.
Widget {
    width: 124; height: width + 10

    ItemFrame {
        id: frame
        objectName: "needMaterialsBgImage"; iconName: "_needMaterialsImage"
        x: 13; y: 4; width: parent.width - 26
    }
    Picture { objectName: "needProperty" }
    CountTag { objectName: "needMaterialsNumText"; anchors { right: parent.right; rightMargin: 8; bottom: frame.bottom } }
    Label {
        objectName: "needMaterialsNameText"
        anchors.top: frame.bottom
        width: parent.width; height: 32; size: 23; centred: true
    }
}
