import QtQuick
import Ombrel
import Kit

// A place on a board. The player's own is on a dark plate.
Widget {
    id: row

    property bool own: false

    width: 600; height: own ? 100 : 92

    Picture { anchors.fill: parent; source: row.own ? "Image/kit/plate" : "Image/kit/card"; border: 28 }
    Picture { objectName: "rankImg"; x: 26; y: (row.height - 76) / 2; width: 72; height: 72; visible: false }
    Label {
        objectName: "rankIdText"
        x: 18; width: 88; height: row.height - 4
        size: 34; bold: true; centred: true; shrink: true
        color: row.own ? Theme.gold : Theme.faintInk
    }
    Head { objectName: "head"; x: 114; y: (row.height - 84) / 2; width: 80 }
    Label {
        objectName: "nickNameText"
        x: 202; width: 184; height: row.height - 4
        size: 28; bold: true
        color: row.own ? Theme.cream : Theme.ink
    }
    Label {
        objectName: "amountText"
        x: 390; width: 186; height: row.height - 4
        size: 30; bold: true; shrink: true
        color: row.own ? Theme.gold : Theme.cinnabar
        horizontalAlignment: Text.AlignRight
    }
}
