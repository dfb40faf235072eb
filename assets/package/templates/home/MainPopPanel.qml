import QtQuick
import Kit

// A poster, hung like a scroll.
Overlay {
    objectName: "MainPopPanel"
    mainHeight: 1110

    Picture { x: 35; y: 30; width: 660; height: 950; source: "Image/kit/paper"; border: 90 }
    Picture { objectName: "img"; x: 65; y: 72; width: 600; height: 860 }
    Picture { source: "Image/kit/rod" }
    Picture { y: 950; source: "Image/kit/rod" }
    RoundButton { objectName: "closeBtn"; x: 325; y: 1026; tone: "red"; sign: "close" }
}
