import QtQuick
import Ombrel

// A coin and a number. Code binds them by `iconName` and `textName`.
Row {
    id: amount

    property bool stones: true
    property alias iconName: coin.objectName
    property alias textName: number.objectName
    property alias text: number.text
    property alias color: number.color
    property alias size: number.size
    property real maxWidth: 260

    spacing: 4

    Picture {
        id: coin
        width: Math.round(number.size * 1.4); height: width
        source: amount.stones ? "Image/Common/coin_2" : "Image/Common/coin_1"
    }
    Label {
        id: number
        width: Math.min(Math.ceil(natural.advanceWidth) + 2, amount.maxWidth - coin.width); height: coin.height
        size: 28; bold: true; shrink: true
        color: Theme.cinnabar
    }
    TextMetrics { id: natural; font: number.font; text: number.text }
}
