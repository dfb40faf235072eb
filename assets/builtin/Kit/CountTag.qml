import QtQuick
import Kit

// A number on a dark tag, for the corner of an item.
Label {
    id: tag
    width: Math.min(Math.ceil(natural.advanceWidth) + 2, 96); height: 26
    size: 22; bold: true; centred: true; shrink: true
    color: Theme.cream

    Rectangle {
        anchors { fill: parent; leftMargin: -7; rightMargin: -7 }
        z: -1; radius: 13
        border.color: Theme.rule
        color: "#E614303A"
    }
    TextMetrics { id: natural; font: tag.font; text: tag.text }
}
