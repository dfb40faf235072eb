import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "VipPanel"
    title: "VIP特权"
    sheetHeight: 810

    component Level: Item {
        id: level

        required property int number

        width: 144; height: 190

        Picture { anchors.fill: parent; source: button.chosen ? "Image/kit/plate" : "Image/kit/card"; border: 28 }
        Picture { x: 2; y: 8; width: 140; height: 140; source: "Image/economy/rays"; visible: button.chosen }
        BareButton {
            id: button
            objectName: "vipBtn" + level.number
            x: 6; y: -16; width: 132; height: 196
            source: "Image/icon/crown"
        }
        Label {
            y: 142; width: parent.width
            size: 28; bold: true; centred: true
            color: button.chosen ? Theme.gold : Theme.faintInk
            text: "VIP" + level.number
        }
        Rectangle {
            objectName: "vipBtnImg" + level.number
            x: 34; y: -14; width: 76; height: 32
            visible: false
            radius: 16; color: Theme.cinnabar
            border { width: 2; color: Theme.gold }

            Label { anchors.fill: parent; size: 22; bold: true; centred: true; color: Theme.cream; text: "当前" }
        }
    }

    Banner { source: "Image/economy/vipBanner"; heading: "仙尊礼遇"; motto: "修行路上，快人一步" }
    Row {
        y: 198; spacing: 8

        Level { number: 1 }
        Level { number: 2 }
        Level { number: 3 }
        Level { number: 4 }
    }
    Card {
        y: 402; width: 600; height: 320

        List {
            id: list
            anchors { fill: parent; margins: 34; topMargin: 30; bottomMargin: 24 }

            Paragraph { objectName: "vipInfoText"; width: list.width; size: 29; lineHeight: 1.3; text: "暂无特权说明" }
        }
    }
    Plate {
        y: 734; width: 600; height: 68

        Picture { x: 14; y: 12; width: 44; height: 44; source: "Image/icon/hourglass" }
        Label {
            objectName: "vipTimeText"
            x: 60; width: 524; height: parent.height
            size: 23; centred: true; shrink: true
            color: Theme.gold
            text: "在背包中使用VIP卡即可开通"
        }
    }
}
