pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

// For GetPriceRecord. A single prize stands beside the heading, and several below it.
Widget {
    id: row

    property bool single: true

    component Kind: Rectangle {
        property alias text: caption.text

        x: 22; y: row.single ? 34 : 18; width: 136; height: 42
        radius: 21
        border { width: 2; color: Theme.rule }

        Label { id: caption; anchors.fill: parent; size: 25; bold: true; centred: true; color: Theme.cream }
    }

    height: single ? 156 : tiles.y + tiles.height + 16

    Card { anchors.fill: parent }
    Kind { objectName: "oneImg"; color: Theme.jade; text: "单次探宝" }
    Kind { objectName: "allImg"; color: Theme.cinnabar; text: "连续探宝" }
    Amount { x: 168; y: row.single ? 36 : 20; textName: "priceNumText"; maxWidth: 160 }
    Label {
        objectName: "timeText"
        x: row.single ? 26 : 334; y: row.single ? 92 : 26; width: 250
        size: 23; color: Theme.faintInk
    }
    Grid { id: tiles; objectName: "content"; x: row.single ? 430 : 12; y: row.single ? 16 : 74; columns: 5 }
    Template {
        objectName: "tileTemplate"

        PrizeTile { width: row.single ? 160 : 115; frameSize: 92 }
    }
}
