import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SpeedUpPanel"
    title: "炼丹加速"
    sheetHeight: 530

    Plate {
        y: 8; width: parent.width; height: 150

        Picture { x: 80; y: 20; width: 110; height: 110; source: "Image/icon/hourglass" }
        HudLabel { x: 210; y: 20; width: 310; size: 26; centred: true; color: Theme.mist; text: "剩余炼制时间" }
        HudLabel {
            objectName: "remainTimeText"
            x: 210; y: 54; width: 310; height: 76
            size: 60; centred: true; shrink: true
            color: Theme.gold; text: "--:--:--"
        }
    }
    OfferCard {
        y: 178; title: "灵石加速"

        Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 92; size: 52; textName: "neediconNumText"; text: "--" }
        Label { objectName: "stoneExplainText"; x: 12; y: 188; width: 270; size: 24; centred: true; shrink: true; color: Theme.faintInk }
        Button { objectName: "iconBtn"; x: 27; y: 238; tone: "gold"; text: "立即完成" }
    }
    OfferCard {
        x: 306; y: 178; title: "广告加速"

        Picture { x: 40; y: 92; width: 74; height: 74; source: "Image/icon/advert" }
        Label { objectName: "lookText"; x: 120; y: 92; width: 156; height: 74; size: 44; bold: true; shrink: true; color: Theme.jade }
        OfferTerms { caption: "今日剩余"; textName: "residueText" }
        Button { objectName: "advertisingBtn"; x: 27; y: 238; text: "免费加速" }
    }
}
