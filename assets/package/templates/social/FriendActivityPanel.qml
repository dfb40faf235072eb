pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "FriendActivityPanel"
    title: "邀请活动"; closeName: "returnBtn"
    sheetHeight: 1060

    Picture {
        source: "Image/social/activityBanner"

        HudLabel { x: 52; y: 22; size: 36; color: Theme.gold; text: "呼朋唤友得灵石" }
        HudLabel { x: 52; y: 74; size: 22; text: "距活动结束" }
        Row {
            x: 52; y: 104
            spacing: 12

            HudLabel { objectName: "dayText"; size: 34; color: Theme.gold; text: "--" }
            HudLabel { objectName: "timeText"; size: 34 }
        }
    }
    List { id: list; anchors { fill: parent; topMargin: 182 } emptyText: "暂无活动" }
    Template {
        objectName: "friendActivityTemplate"

        Widget {
            width: list.cellWidth; height: 136

            Card { anchors.fill: parent }
            ItemFrame {
                x: 14; y: 12; width: 108
                source: "Image/materialBg/n_1"; icon: "Image/Common/coin_2"

                HudLabel {
                    objectName: "awardNumText"
                    x: 6; y: 72; width: 94
                    shrink: true
                    horizontalAlignment: Text.AlignRight
                }
            }
            Label { x: 138; y: 22; height: 42; size: 25; color: Theme.faintInk; text: "邀请好友" }
            Label { objectName: "inviteNumText"; x: 248; y: 22; width: 190; height: 42; size: 30; bold: true; shrink: true }
            Label { x: 138; y: 70; height: 42; size: 25; color: Theme.faintInk; text: "其中会员" }
            Label {
                objectName: "lookNumText"
                x: 248; y: 70; width: 190; height: 42
                bold: true; shrink: true
                color: Theme.jade
            }
            Button { objectName: "getBtn"; labelName: "getText"; x: 446; y: 32; width: 140; height: 68; text: "领取" }
        }
    }
}
