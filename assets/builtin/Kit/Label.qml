import QtQuick

// One line of ink on paper. Give it a width, and it elides; with `shrink` it first gets smaller, as an amount should.
Text {
    property int size: 26
    property bool bold: false
    property bool centred: false
    property bool shrink: false

    color: Theme.ink
    elide: Text.ElideRight
    font.bold: bold
    font.family: Theme.font
    font.pixelSize: size
    fontSizeMode: shrink ? Text.HorizontalFit : Text.FixedSize
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    maximumLineCount: 1
    minimumPixelSize: 22
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
