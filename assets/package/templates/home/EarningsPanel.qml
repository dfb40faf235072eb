import QtQuick
import Kit

PopUp {
    objectName: "EarningsPanel"
    title: "离线收益"
    sheetHeight: 590

    Picture { x: 60; source: "Image/main/earnings" }
    Label { y: 312; width: 600; size: 28; centred: true; color: Theme.faintInk; text: "道友闭关期间，洞天为你积攒了铜币" }
    Card {
        x: 70; y: 366; width: 460; height: 108

        Amount { anchors.centerIn: parent; textName: "beansText"; stones: false; size: 48; maxWidth: 430 }
    }
    Button { objectName: "getBtn"; x: 160; y: 500; width: 280; text: "领取" }
}
