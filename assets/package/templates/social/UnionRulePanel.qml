import QtQuick
import Kit
import "../economy"

PopUp {
    objectName: "UnionRulePanel"
    title: "公会规则"
    sheetHeight: 182 + Math.max(280, Math.min(720, words.height + 52))

    Banner { source: "Image/social/activityBanner"; heading: "同道共济"; motto: "入会之前，请先过目" }
    Card {
        anchors { fill: parent; topMargin: 182 }

        List {
            id: list
            anchors { fill: parent; margins: 26 }

            Paragraph { id: words; objectName: "contentText"; width: list.width; size: 26 }
        }
    }
}
