import QtQuick
import Kit

// A caption, with a stepper or an input 460 wide as its child.
Row {
    id: line

    property alias caption: captionLabel.text

    height: 72

    Label { id: captionLabel; width: 140; height: line.height; leftPadding: 8; size: 28; bold: true }
}
