import QtQuick
import Kit

// A full screen with its scene above and a scroll unrolled below. Its children lie on the scroll, 670 wide.
FullScreen {
    id: screen

    default property alias sheet: sheet.data
    property int rodY: 440
    // The scene grows with a taller window.
    readonly property int rodTop: rodY + (height - 1500) / 2

    Picture {
        x: 10; y: screen.rodTop + 20
        width: 730; height: parent.height - y + 90
        source: "Image/kit/paper"
        border: 90
    }
    Picture { y: screen.rodTop; width: 750; source: "Image/kit/rod"; mode: Picture.Stretch }
    Item {
        id: sheet
        x: 40; y: screen.rodTop + 64
        width: 670; height: parent.height - y - Theme.navigationHeight
    }
}
