pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "PetSeatPanel"
    title: "灵兽宝座"
    sheetHeight: 1030

    List { id: list; width: 600; height: 920 }
    Label { x: 8; y: 942; height: 74; size: 25; color: Theme.faintInk; text: "宝座碎片可在探宝中获得" }
    Button { objectName: "prizeBtn"; x: 360; y: 942; tone: "gold"; text: "前往探宝" }
    Template {
        objectName: "PetSeat"

        Widget {
            width: list.cellWidth; height: 176

            Card { anchors.fill: parent }
            Picture { objectName: "seatImg"; x: 12; y: 18; width: 190; height: 95 }
            ActivationTag { objectName: "activeImg"; x: 61; y: 120 }
            ActivationTag { objectName: "noActiveImg"; x: 61; y: 120; lit: false }
            PetName { objectName: "propertyTip"; x: 214; y: 12; width: 370; size: 28 }
            Label { objectName: "buffText"; x: 216; y: 60; width: 366; size: 24; color: Theme.jade }
            Widget {
                objectName: "fragment"
                x: 214; y: 102; width: 150; height: 56

                Picture { objectName: "img"; width: 56; height: 56 }
                Label { x: 60; y: -2; size: 22; color: Theme.faintInk; text: "拥有" }
                Label { objectName: "countText"; x: 60; y: 24; width: 94; size: 27; bold: true; shrink: true }
            }
            Button {
                objectName: "activeBtn"
                x: 376; y: 96; width: 210; height: 68

                Picture { objectName: "coinImg"; x: 20; y: 8; width: 46; height: 46 }
                HudLabel { objectName: "activeBtnText"; x: 68; width: 124; height: 62; centred: true; shrink: true }
            }
        }
    }
}
