import QtQuick
import Kit

// For OrderSummary. The names of its views are given, because they differ from panel to panel.
Card {
    id: card

    property alias frameName: frame.objectName
    property alias iconName: frame.iconName
    property alias titleName: title.objectName
    property alias sideName: side.objectName
    property alias countName: count.objectName
    property int textWidth: 220

    ItemFrame { id: frame; x: 14; y: 12 }
    Label { id: title; x: 142; y: 12; width: card.textWidth; size: 30; bold: true }
    Label { id: side; x: 142; y: 53; size: 24; color: Theme.faintInk }
    Label { id: count; x: 210; y: 53; width: card.textWidth - 68; size: 24; color: Theme.faintInk }
    Amount { textName: "stoneNumText"; x: 134; y: 86; size: 27; maxWidth: card.textWidth }
}
