import QtQuick
import Ombrel

// A paper scroll with `titleText` and `closeBtn`. Its children lie on the sheet, 600 wide and `sheetHeight` high.
Overlay {
    default property alias sheet: sheet.data
    property alias title: plaque.text
    property alias titleName: plaque.textName
    property alias closeName: closeButton.objectName
    property int sheetHeight: 860

    mainHeight: sheetHeight + 180

    Picture {
        x: 35; y: 50
        width: 660; height: parent.height - 90
        source: "Image/kit/paper"
        border: 90
    }
    Picture { y: 24; source: "Image/kit/rod" }
    Picture { y: parent.height - 56; source: "Image/kit/rod" }
    Title { id: plaque; anchors.horizontalCenter: parent.horizontalCenter }
    Item {
        id: sheet
        x: 65; y: 108
        width: 600; height: parent.height - 180
    }
    RoundButton { id: closeButton; objectName: "closeBtn"; x: 642; y: 10; tone: "red"; sign: "close" }
}
