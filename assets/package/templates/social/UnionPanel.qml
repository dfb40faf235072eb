pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit
import "../economy"

LedgerScreen {
    objectName: "UnionPanel"
    scene: "gonghui"; sceneName: "gonghui"
    rodY: 500

    Item {
        width: parent.width; height: 76

        Picture { x: 4; y: 4; width: 64; height: 64; source: "Image/icon/guild" }
        Label { x: 76; height: 72; size: 34; bold: true; text: "公会名录" }
        Row {
            anchors.right: parent.right
            spacing: 12

            Button { objectName: "ruleBtn"; width: 140; height: 72; tone: "blue"; text: "规则" }
            Button { objectName: "applyBtn"; labelName: "applyText"; width: 196; height: 72; tone: "gold"; text: "申请会长" }
        }
    }
    List { id: list; anchors { fill: parent; topMargin: 84 } emptyText: "暂无公会" }
    Template {
        objectName: "unionInfo"

        Widget {
            width: list.cellWidth; height: 136

            Card { anchors.fill: parent }
            Head { objectName: "head"; x: 14; y: 8; width: 116 }
            Label { x: 144; y: 22; height: 42; size: 24; color: Theme.faintInk; text: "会长" }
            Label { objectName: "nameText"; x: 204; y: 22; width: 270; height: 42; size: 31; bold: true }
            Label { x: 144; y: 72; height: 40; size: 24; color: Theme.faintInk; text: "保证金" }
            Amount { textName: "numText"; x: 222; y: 72; maxWidth: 250 }
            Button { objectName: "myUnionBtn"; x: 484; y: 30; width: 170; height: 72; tone: "gold"; text: "我的公会" }
            Button { objectName: "lookUnionBtn"; x: 484; y: 30; width: 170; height: 72; text: "查看" }
        }
    }
}
