import QtQuick
import Kit

PopUp {
    objectName: "KnapsackProductInfoPanel"
    title: "物品详情"
    sheetHeight: 500

    ItemShowcase { titleName: "nameAndCountText" }
    Card {
        y: 252; width: parent.width; height: 134

        List {
            anchors { fill: parent; margins: 22; leftMargin: 26; rightMargin: 26 }

            Paragraph { objectName: "InfoText"; width: 548; size: 27; color: Theme.faintInk }
        }
    }
    Row {
        y: 412; anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        Button { objectName: "refineBtn"; text: "炼制" }
        Button { objectName: "useBtn"; text: "使用" }
        Button { objectName: "sellBtn"; tone: "red"; text: "出售" }
        Button { objectName: "giveBtn"; tone: "gold"; text: "转赠" }
    }
}
