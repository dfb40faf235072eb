import QtQuick
import Ombrel
import Kit

// For SkillDropGoods.
Widget {
    width: 138; height: 128

    ItemFrame { id: frame; objectName: "danBgImage"; iconName: "danImage"; x: 22; width: 94 }
    CountTag { objectName: "danNumText"; anchors { right: frame.right; top: frame.top; topMargin: 2 } }
    Label { objectName: "danNameText"; y: 95; width: parent.width; height: 30; size: 22; centred: true }
}
