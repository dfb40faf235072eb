import QtQuick

Row {
    readonly property real tabWidth: Math.floor((width + spacing) / Math.max(1, children.length) - spacing)

    width: parent.width
    spacing: 8
}
