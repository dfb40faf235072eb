import QtQuick
import Kit

// One of two ways to get something, side by side: a title, and room for a picture, the terms and a button.
Card {
    property alias title: caption.text
    property alias titleName: caption.objectName
    width: 294; height: 340

    Label { id: caption; x: 12; y: 16; width: parent.width - 24; height: 44; size: 30; bold: true; centred: true }
    Rectangle { x: 30; y: 66; width: parent.width - 60; height: 2; color: Theme.rule }
}
