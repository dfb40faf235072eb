import QtQuick
import Kit

// A card as high as its FigureLines.
Card {
    default property alias lines: column.data

    width: parent.width; height: column.height + 28

    Column { id: column; x: 26; y: 12; width: parent.width - 52 }
}
