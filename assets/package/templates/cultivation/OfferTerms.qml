import QtQuick
import Kit

// The line of an OfferCard above its button: a caption, and a figure that code binds by `textName`.
Row {
    property alias caption: words.text
    property alias textName: figure.objectName
    anchors.horizontalCenter: parent.horizontalCenter
    y: 184; spacing: 8

    Label { id: words; height: 40; size: 24; color: Theme.faintInk }
    Label {
        id: figure
        width: Math.min(Math.ceil(natural.advanceWidth) + 2, 260 - words.width); height: 40
        size: 28; bold: true; shrink: true
        color: Theme.cinnabar
    }
    TextMetrics { id: natural; font: figure.font; text: figure.text }
}
