import QtQuick
import Ombrel
import Kit

// For SkillDropGoods.
Widget {
    width: 138; height: 128

    ItemFrame { id: frame; objectName: "danBgImage"; iconName: "danImage"; x: 22; width: 94 }
    HudLabel {
        objectName: "danNumText"
        anchors { right: frame.right; bottom: frame.bottom; rightMargin: 9; bottomMargin: 4 }
        width: 78; size: 24; shrink: true
        horizontalAlignment: Text.AlignRight
        styleColor: Theme.night
    }
    Label { objectName: "danNameText"; y: 95; width: parent.width; height: 30; size: 22; centred: true }
}
