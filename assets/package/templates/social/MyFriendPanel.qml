pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "MyFriendPanel"
    title: "我的好友"
    sheetHeight: 1060

    Card {
        width: 600; height: 176

        Item {
            objectName: "inviteInfo"
            visible: false

            Portrait { pictureName: "handImage"; x: 14; y: 8; width: 100 }
            Label { objectName: "inviterNameText"; x: 126; y: 18; width: 290; size: 31; bold: true }
            Label { objectName: "idText"; x: 126; y: 62; width: 290; size: 24; color: Theme.faintInk }
            Picture {
                x: 426; y: 30; width: 156; height: 52
                source: "Image/kit/plate"
                border: 24

                HudLabel { anchors.fill: parent; size: 24; centred: true; color: Theme.gold; text: "我的邀请人" }
            }
            Rectangle { x: 20; y: 106; width: 560; height: 1; color: Theme.rule }
            ContactLine { x: 22; y: 104; width: 270; service: "qq"; textName: "qqIdText"; buttonName: "copyQqBtn" }
            ContactLine { x: 300; y: 104; width: 290; service: "wechat"; textName: "wxIdText"; buttonName: "copyWxBtn" }
        }
        Label {
            objectName: "noInvitenText"
            x: 260; height: 170
            visible: false
            size: 30; color: Theme.faintInk; text: "暂无邀请人"

            Picture { x: -106; y: 40; width: 90; height: 90; source: "Image/icon/friends" }
        }
    }
    TabRow {
        y: 186

        Tab { objectName: "directFriendBtn"; text: "直接好友" }
        Tab { objectName: "indirectFriendBtn"; text: "间接好友" }
    }
    SearchLine { y: 264; inputName: "searchIdInput" }
    List { id: list; anchors { fill: parent; topMargin: 346; bottomMargin: 98 } emptyText: "暂无好友" }
    Template {
        objectName: "myFriendRecord"

        Widget {
            width: list.cellWidth; height: 124

            Card { anchors.fill: parent }
            Portrait { pictureName: "friendHandImage"; x: 14; y: 10; width: 100 }
            Label { objectName: "friendNameText"; x: 126; y: 20; width: 310; size: 31; bold: true }
            Label { objectName: "lastTimeText"; x: 126; y: 68; width: 310; size: 23; color: Theme.faintInk }
            Button { objectName: "actionBtn"; x: 446; y: 26; width: 140; height: 68; text: "详情" }
        }
    }
    ButtonPair {
        Button { objectName: "inviteActiveBtn"; tone: "gold"; text: "邀请活动" }
        Button { objectName: "inviteBtn"; text: "邀请好友" }
    }
}
