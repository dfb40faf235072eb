import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "GetTaskAwardPanel"
    title: "任务奖励"
    sheetHeight: 500

    Picture { x: 130; y: -20; width: 340; height: 340; source: "Image/economy/rays"; tint: "#FFC060" }
    Picture { objectName: "iconImg"; x: 228; y: 78; width: 144; height: 144 }
    Label {
        objectName: "countText"
        y: 292; width: 600; height: 80
        size: 52; bold: true; centred: true; shrink: true
        color: Theme.cinnabar
    }
    Button { objectName: "normalGetBtn"; x: 24; y: 406; width: 260; text: "普通领取" }
    Button { objectName: "doubleGetBtn"; x: 316; y: 406; width: 260; tone: "red"; text: "双倍领取" }
}
