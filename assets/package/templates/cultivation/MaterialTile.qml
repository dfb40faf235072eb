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
    HudLabel {
        objectName: "needMaterialsNumText"
        anchors { right: frame.right; bottom: frame.bottom; rightMargin: -6 }
        width: frame.width; size: 26; shrink: true
        horizontalAlignment: Text.AlignRight
        styleColor: Theme.night
    }
    Label {
        objectName: "needMaterialsNameText"
        anchors.top: frame.bottom
        width: parent.width; height: 32; size: 23; centred: true
    }
}
