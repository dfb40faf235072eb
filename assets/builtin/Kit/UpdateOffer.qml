import QtQuick
import Ombrel

// A pop-up with a new version's `versionText` and its notes, `contentText`. Buttons go below them, from y 420.
PopUp {
    property alias version: number.text
    property alias notes: notes.text

    title: "发现新版本"
    sheetHeight: 520

    Picture { x: 110; y: 6; width: 120; height: 120; source: "Image/icon/upgrade" }
    Label { x: 254; y: 16; color: Theme.faintInk; text: "最新版本" }
    Label {
        id: number
        objectName: "versionText"
        x: 254; y: 52; width: 330; height: 64
        size: 54; bold: true; shrink: true
        color: Theme.cinnabar
    }
    Card {
        y: 144; width: 600; height: 252

        Label { x: 28; y: 20; size: 29; bold: true; color: Theme.jade; text: "更新内容" }
        List {
            id: list
            anchors { fill: parent; margins: 28; topMargin: 70 }

            Paragraph { id: notes; objectName: "contentText"; width: list.width; size: 27 }
        }
    }
}
