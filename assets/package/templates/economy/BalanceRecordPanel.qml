pragma ComponentBehavior: Bound
import QtQuick
import Kit

PopUp {
    id: panel

    component Frozen: Column {
        property alias caption: captionLabel.text
        property alias textName: figure.objectName

        width: 184
        spacing: 4

        HudLabel { id: figure; width: 184; height: 34; size: 28; centred: true; shrink: true }
        Label { id: captionLabel; width: 184; size: 22; centred: true; color: Theme.mist }
    }

    objectName: "BalanceRecordPanel"
    sheetHeight: 1000
    backdrop.anchors.topMargin: Theme.topBarHeight

    // The backdrop goes on along the top as far as the navigation bar's coin buttons, which stay within reach.
    Rectangle {
        parent: panel
        width: panel.width / 2 - 75; height: Theme.topBarHeight
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0.7; color: panel.backdrop.color }
            GradientStop { position: 1; color: "transparent" }
        }

        Blocker {}
    }
    Plate {
        width: parent.width; height: 240

        Picture { objectName: "coinImg"; x: 20; y: 16; width: 112; height: 112 }
        Label { objectName: "coinNameText"; x: 144; y: 24; color: Theme.mist }
        HudLabel {
            objectName: "coinCountText"
            x: 144; y: 60; width: exchange.visible ? 284 : 430; height: 60
            size: 48; shrink: true
            color: Theme.gold
        }
        Button { id: exchange; objectName: "exchangeBtn"; x: 436; y: 40; width: 144; height: 72; tone: "gold"; text: "兑换" }
        Rectangle { x: 24; y: 140; width: 552; height: 1; color: "#60D8C08A" }
        Row {
            x: 24; y: 152

            Frozen { caption: "冻结总额"; textName: "totalFreezeText" }
            Frozen { caption: "下次冻结"; textName: "nextFreezeText" }
            Frozen { caption: "已解冻"; textName: "thawFreezeText" }
        }
    }
    DropDown {
        objectName: "timeDropdown"
        y: 254; width: 236
        options: ["全部", "今日", "近7天", "近30天"]
        captionName: "curTimeText"; caption: ""
    }
    DropDown {
        objectName: "typeDropdown"
        x: 246; y: 254; width: 354
        interactable: options.length > 0
        blankText: "全部"
        captionName: "curTypeText"; caption: ""
    }
    List { id: list; anchors { fill: parent; topMargin: 340 } spacing: 6 }
    Template {
        objectName: "rowTemplate"

        Widget {
            readonly property color getColor: Theme.jade
            readonly property color giveColor: Theme.cinnabar

            width: list.cellWidth; height: 112

            Card { anchors.fill: parent }
            Rectangle { x: 18; y: 22; width: 6; height: 64; radius: 3; color: number.color }
            Label { objectName: "friendIdText"; x: 38; y: 18; width: 270; size: 29; bold: true }
            Label { objectName: "timeText"; x: 38; y: 62; width: 270; size: 22; color: Theme.faintInk }
            Label {
                id: number
                objectName: "numberText"
                x: 316; y: 16; width: 260; height: 40
                size: 32; bold: true; shrink: true
                horizontalAlignment: Text.AlignRight
            }
            Label {
                objectName: "remarkText"
                x: 316; y: 62; width: 260
                size: 22; color: Theme.faintInk
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
