import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "GetPetEggPanel"
    title: "领取灵兽蛋"
    sheetHeight: 500

    Picture {
        id: rays
        x: 120; y: -6
        source: "Image/pet/rays"

        RotationAnimation on rotation {
            running: rays.visible
            from: 0; to: 360; duration: 24000; loops: Animation.Infinite
        }
    }
    ItemFrame {
        iconName: "coinImg"
        icon: "Image/material/5_6"; x: 216; y: 90; width: 168; source: "Image/materialBg/r_8"
    }
    Label {
        objectName: "countText"
        y: 306; width: 600; height: 70
        size: 54; bold: true; centred: true
        color: Theme.cinnabar
    }
    Button { objectName: "enterBtn"; x: 150; y: 406; width: 300; text: "领取" }
}
