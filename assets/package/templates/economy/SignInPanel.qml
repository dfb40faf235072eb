pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    id: calendar

    // The bar spans days 7 to 35, but a calendar ends with day 30, so its tail is cut off.
    readonly property int barStart: 70
    readonly property int barWidth: 600

    // For SignInSell. It stands where the bar's fill reaches it.
    component Milestone: Widget {
        id: milestone

        required property int number

        objectName: "SignInSell" + number
        x: calendar.barStart + calendar.barWidth * (number - 1) / 4 - width / 2; y: 182
        width: 96; height: 130

        ItemFrame { id: frame; width: 96; source: "Image/materialBg/n_9"; iconName: "img"; icon: "Image/icon/gift" }
        Rectangle {
            objectName: "maskImg"
            anchors { fill: frame; margins: 3 }
            visible: false
            radius: 14; color: "#80FFF6DF"

            Picture { anchors.centerIn: parent; width: 64; height: 64; source: "Image/icon/tick" }
        }
        CountTag { objectName: "numText"; anchors { right: frame.right; bottom: frame.bottom; margins: 4 } visible: text !== "" }
        Rectangle {
            x: 12; y: 98; width: 72; height: 34
            radius: 17; color: Theme.cinnabar
            border { width: 2; color: Theme.gold }

            Label { anchors.fill: parent; size: 22; bold: true; centred: true; color: Theme.cream; text: milestone.number * 7 + "天" }
        }
    }

    objectName: "SignInPanel"
    title: "每日签到"
    sheetHeight: 1080

    Banner {
        source: "Image/economy/signInBanner"; heading: "日日修行"

        Row {
            x: 46; y: 90; spacing: 6

            HudLabel { height: 52; bold: false; text: "已累计签到" }
            HudLabel { objectName: "signInDayText"; height: 48; size: 42; color: Theme.gold; text: "0" }
            HudLabel { height: 52; bold: false; text: "天" }
        }
    }
    Picture {
        x: calendar.barStart - 3; y: 283; width: 600 - x; height: 28
        source: "Image/kit/track"; border: 13
        clip: true

        Picture {
            objectName: "progressImg"
            x: 3; y: 3; width: calendar.barWidth; height: 22
            source: "Image/kit/fill_gold"; border: 11
            fill: 0
        }
    }
    Milestone { number: 1 }
    Milestone { number: 2 }
    Milestone { number: 3 }
    Milestone { number: 4 }
    List { id: list; y: 330; width: 600; height: 654; columns: 6; spacing: 4; emptyText: "签到尚未开启" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 996; spacing: 30

        Button { objectName: "repairBtn"; visible: false; tone: "gold"; text: "补签" }
        Button { objectName: "signInBtn"; text: "签到" }
    }
    Template {
        objectName: "dayTemplate"

        Widget {
            width: list.cellWidth; height: 127

            Card { anchors.fill: parent }
            Picture { objectName: "img"; anchors.horizontalCenter: parent.horizontalCenter; y: 34; width: 58; height: 58 }
            Label { objectName: "dayText"; x: 4; y: 7; width: parent.width - 8; size: 22; centred: true; color: Theme.faintInk }
            Label {
                objectName: "countText"
                x: 6; y: 90; width: parent.width - 12
                size: 22; bold: true; centred: true; shrink: true
            }
            Rectangle {
                objectName: "mask"
                anchors { fill: parent; margins: 3; bottomMargin: 6 }
                radius: 14; color: "#482E9C7C"

                Picture { x: 36; y: 42; width: 52; height: 52; source: "Image/icon/tick" }
            }
            Rectangle {
                objectName: "repairImg"
                anchors { fill: parent; margins: 2; bottomMargin: 5 }
                radius: 14; color: "transparent"
                border { width: 3; color: Theme.cinnabar }

                Rectangle {
                    x: 52; y: 54; width: 36; height: 36
                    radius: 18; color: Theme.cinnabar

                    Label { anchors.fill: parent; size: 23; bold: true; centred: true; color: Theme.cream; text: "补" }
                }
            }
        }
    }
}
