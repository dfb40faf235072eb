pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

Overlay {
    objectName: "PrizeGetPanel"
    mainHeight: 640
    backdrop.color: "#DC060F15"

    Picture { x: 105; y: -210; width: 520; height: 520; source: "Image/economy/rays" }
    Rectangle { x: 20; y: 62; width: 690; height: 440; radius: 28; color: Theme.night }
    Plate { x: 15; y: 56; width: 700; height: 452 }
    Title { anchors.horizontalCenter: parent.horizontalCenter; text: "恭喜获得" }
    Picture {
        id: halo
        x: 185; y: 94; width: 360; height: 360
        visible: one.children.length > 0
        source: "Image/economy/rays"

        RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: halo.visible }
    }
    List {
        id: list
        x: 40; y: 136; width: 650; height: 340
        contentName: "contentAll"; columns: 5; spacing: 4
        emptyText: "此番空手而归"; emptyColor: Theme.mist
    }
    Row { id: one; objectName: "contentOne"; anchors.horizontalCenter: parent.horizontalCenter; y: 190 }
    Button { objectName: "GetBtn"; x: 215; y: 540; width: 300; height: 92; size: 36; tone: "gold"; text: "收下" }
    Template {
        objectName: "tileTemplate"

        PrizeTile {
            readonly property bool alone: parent === one

            width: alone ? 300 : list.cellWidth; height: alone ? 230 : 164
            frameSize: alone ? 168 : 112; nameSize: alone ? 36 : 23; nameColor: Theme.cream
        }
    }
}
