import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "PetUpdatePanel"
    title: "灵兽升级"
    sheetHeight: 730

    Picture {
        source: "Image/pet/vista"

        Item {
            x: 20; y: 126; width: 260; height: 130

            Picture { objectName: "bottomSeatImg"; y: 4; width: 260; height: 130 }
        }
        Picture { objectName: "topPetImg"; x: 70; y: 20; width: 160; height: 160 }
        PetName {
            objectName: "petPropertyTip"
            x: 296; y: seat.visible ? 40 : 104; width: 290
            size: 36; color: Theme.gold
        }
        Row {
            objectName: "chooseBtn"
            x: 300; y: 126
            spacing: 10

            Label { id: seatHeading; size: 23; color: Theme.mist; text: "专属宝座" }
            Rectangle { y: seatHeading.height / 2; width: 170; height: 2; color: "#60E2B95C" }
        }
        PetName { id: seat; objectName: "seatPropertyTip"; x: 300; y: 166; width: 284; color: Theme.cream }
    }
    Card {
        y: 284; width: 600; height: 176

        Widget {
            objectName: "UpdateTip"
            y: 22; width: 600; height: 76

            Label {
                objectName: "beforeText"
                x: 20; width: 240; height: 76; size: 52; bold: true; centred: true; shrink: true
            }
            Picture { x: 264; y: 2; width: 72; height: 72; rotation: 180; source: "Image/kit/back"; tint: "#D09A30" }
            Label {
                objectName: "afterText"
                x: 340; width: 240; height: 76
                size: 52; bold: true; centred: true; shrink: true
                color: Theme.jade
            }
        }
        Label {
            objectName: "beforeText"
            x: 14; y: 108; width: 252; centred: true; shrink: true; color: Theme.faintInk
        }
        Label { objectName: "afterText"; x: 334; y: 108; width: 252; centred: true; shrink: true; color: Theme.jade }
    }
    Card {
        y: 472; width: 600; height: 140

        ItemFrame { iconName: "coinImg"; x: 16; y: 14; width: 108; source: "Image/materialBg/n_1" }
        Label { objectName: "coinText"; x: 142; y: owned.visible ? 26 : 48; width: 270; size: 31; bold: true }
        Label {
            id: owned
            objectName: "fragmentCountText"; x: 142; y: 78; width: 290; size: 24; shrink: true; color: Theme.faintInk
        }
        Label { x: 440; y: 24; width: 140; size: 23; centred: true; color: Theme.faintInk; text: "升级消耗" }
        Label {
            objectName: "countText"
            x: 440; y: 58; width: 140; height: 54
            size: 42; bold: true; centred: true; shrink: true
            color: Theme.cinnabar
        }
    }
    Button {
        objectName: "updateBtn"
        x: 150; y: 638; width: 300
        interactable: false

        HudLabel { objectName: "levelText"; width: 300; height: 74; size: 31; centred: true }
    }
}
