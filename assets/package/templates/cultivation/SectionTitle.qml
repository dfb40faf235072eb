import QtQuick
import Kit

// A heading on paper, between two rules.
Item {
    property alias text: caption.text
    width: parent.width; height: 44

    Rectangle { y: 22; width: caption.x - 16; height: 2; color: Theme.rule }
    Label { id: caption; anchors.centerIn: parent; size: 28; bold: true; color: Theme.jade }
    Rectangle { x: parent.width - width; y: 22; width: caption.x - 16; height: 2; color: Theme.rule }
}
