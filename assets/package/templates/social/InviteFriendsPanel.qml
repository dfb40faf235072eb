import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "InviteFriendsPanel"
    title: "邀请好友"
    sheetHeight: 1060

    Picture {
        source: "Image/social/inviteCard"

        Label { x: 150; y: 410; width: 300; height: 300; centred: true; color: Theme.faintInk; text: "暂无邀请链接" }
        Picture { objectName: "QRcode"; x: 154; y: 414; width: 292; height: 292 }
        HudLabel { objectName: "userNameText"; x: 40; y: 790; width: 520; height: 46; size: 28; centred: true }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 884
        spacing: 14

        Label { height: 64; size: 28; color: Theme.faintInk; text: "我的邀请码" }
        Label {
            objectName: "inviteIdText"
            width: Math.min(implicitWidth, 360); height: 64
            size: 42; bold: true; color: Theme.cinnabar
        }
    }
    ButtonPair {
        Button { objectName: "copyBtn"; tone: "blue"; text: "复制链接" }
        Button { objectName: "saveBtn"; text: "保存图片" }
    }
}
