import QtQuick
import Kit

// A caption at the left and a figure at the right, behind its coin if it is money.
Item {
    id: line

    property alias caption: captionLabel.text
    property alias captionName: captionLabel.objectName
    property alias textName: figure.objectName
    property alias text: figure.text
    // 1 for copper coins, 2 for spirit stones
    property int coin: 0
    property bool stressed: false

    width: parent.width; height: 60

    Label { id: captionLabel; height: line.height; size: 27; color: Theme.faintInk }
    Picture {
        x: line.width - figure.contentWidth - 46; y: (line.height - height) / 2
        width: 40; height: 40
        source: line.coin ? "Image/Common/coin_" + line.coin : ""
    }
    Label {
        id: figure
        anchors { fill: parent; leftMargin: 190 }
        size: line.stressed ? 33 : 28; bold: true; shrink: true
        color: line.stressed ? Theme.cinnabar : Theme.ink
        horizontalAlignment: Text.AlignRight
    }
}
