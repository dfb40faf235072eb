import QtQuick
import Kit

// A number under its caption, on a dark plate. Code binds the number by `textName`.
Column {
    id: figure

    property alias caption: heading.text
    property alias textName: number.objectName

    spacing: 4

    Label { id: heading; width: figure.width; size: 23; centred: true; color: Theme.mist }
    Label {
        id: number
        width: figure.width; height: 42
        size: 33; bold: true; centred: true; shrink: true
        color: Theme.gold
    }
}
