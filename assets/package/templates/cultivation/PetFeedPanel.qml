import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "PetFeedPanel"
    title: "喂养灵兽"
    sheetHeight: 690

    Picture {
        source: "Image/pet/vista"

        Picture { objectName: "topPetImg"; x: 55; y: 36; width: 190; height: 190; visible: false }
        PetName { objectName: "petPropertyTip"; x: 286; y: 66; size: 36; color: Theme.gold }
        HudLabel { objectName: "curText"; x: 290; y: 148; width: 294; size: 28; shrink: true }
    }
    Card {
        y: 284; width: 600; height: 164

        ItemFrame { objectName: "kuanBg"; iconName: "coinImg"; x: 18; y: 16; width: 128 }
        Label { objectName: "coinText"; x: 164; y: 20; width: 416; size: 32; bold: true }
        Label { objectName: "feedTipText"; x: 164; y: 70; width: 416; size: 25; shrink: true; color: Theme.jade }
        Label { objectName: "fragmentCountText"; x: 164; y: 110; width: 416; size: 25; color: Theme.faintInk }
    }
    Label { x: 8; y: 484; height: 72; size: 27; text: "喂养数量" }
    Stepper { objectName: "InputComponent"; x: 136; y: 484 }
    Button { objectName: "enterBtn"; x: 150; y: 596; width: 300; text: "确认喂养" }
}
