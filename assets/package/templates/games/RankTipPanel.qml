import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "RankTipPanel"
    sheetHeight: 130 + card.height

    Picture { x: 244; y: 4; width: 112; height: 112; source: "Image/icon/rules" }
    Card {
        id: card
        y: 126; width: 600; height: Math.max(240, Math.min(760, rules.height + 60))

        List {
            anchors { fill: parent; margins: 28; leftMargin: 22; rightMargin: 18 }

            Paragraph { id: rules; objectName: "contentText"; width: 560; size: 26; lineHeight: 1.5 }
        }
    }
}
