pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "PersonalPanel"
    title: "个人中心"
    sheetHeight: 918

    component Tile: BareButton {
        property alias icon: medallion.icon
        property alias text: caption.text

        width: 192; height: 172
        source: "Image/kit/card"
        border: 24

        Medallion { id: medallion; x: 42; y: 12; width: 108 }
        Label { id: caption; y: 120; width: parent.width; size: 27; bold: true; centred: true }
    }

    // As wide as its text, so that its button follows it.
    component CardLine: HudLabel {
        id: line

        width: Math.min(Math.ceil(natural.advanceWidth) + 4, 304); height: 64
        shrink: true
        minimumPixelSize: 22

        TextMetrics { id: natural; font: line.font; text: line.text }
    }

    component Term: Label {
        property alias icon: bullet.source

        x: 24; width: 552; height: 48
        leftPadding: 54
        shrink: true

        Picture { id: bullet; y: 2; width: 44; height: 44 }
    }

    Picture {
        source: "Image/account/banner"

        Skeleton {
            objectName: "saoguang"
            y: 2; width: 600; height: 150
            source: "saoguang"
            transform: Scale { yScale: 1.44 }
        }
        BareButton {
            objectName: "changeHeadBtn"
            x: 18; y: 26; width: 168; height: 168

            Picture {
                objectName: "headImg"
                anchors.centerIn: parent
                width: 132; height: 132
                source: "Image/Common/head"
                mode: Picture.Cover
                round: true
            }
            Picture { anchors.fill: parent; source: "Image/Common/txk_1" }
            Medallion { x: 110; y: 112; width: 58; icon: "camera" }
        }
        Row {
            x: 200; y: 42; spacing: 12

            CardLine { objectName: "nameText"; size: 36 }
            IconButton { objectName: "changeNameBtn"; width: 64; icon: "edit" }
        }
        Row {
            x: 200; y: 116; spacing: 12

            CardLine { objectName: "idText"; size: 29; color: Theme.gold }
            IconButton { objectName: "copyIdBtn"; width: 64; icon: "copy" }
        }
    }
    Card {
        y: 232; width: 600; height: 216

        Label { x: 26; y: 16; height: 68; size: 32; bold: true; text: "渠道资格" }
        Button { objectName: "openBtn"; x: 402; y: 16; width: 180; height: 68; tone: "gold"; text: "申请开通" }
        Rectangle { x: 24; y: 90; width: 552; height: 2; color: Theme.rule }
        Item {
            objectName: "on"
            y: 98; width: 600; height: 100

            Picture { x: 24; y: 8; width: 84; height: 84; source: "Image/icon/crown" }
            Label { x: 124; y: 8; size: 23; color: Theme.jade; text: "已开通" }
            Label { objectName: "onCountText"; x: 124; y: 42; width: 452; size: 36; bold: true; color: Theme.cinnabar }
        }
        Item {
            objectName: "off"
            y: 98; width: 600; height: 100

            Term { objectName: "offCountText"; icon: "Image/icon/crown" }
            Term { objectName: "friendAnimaText"; y: 52; icon: "Image/icon/tree" }
        }
    }
    Grid {
        y: 460
        columns: 3
        spacing: 12

        Tile { objectName: "myFriendBtn"; icon: "friends"; text: "我的好友" }
        Tile { objectName: "treeBtn"; icon: "tree"; text: "我的灵树" }
        Tile { objectName: "buyIdBtn"; icon: "niceId"; text: "靓号商城" }
        Tile { objectName: "contactBtn"; icon: "service"; text: "联系客服" }
        Tile { objectName: "settingsBtn"; icon: "settings"; text: "系统设置" }
        Tile { objectName: "agreementBtn"; icon: "rules"; text: "用户协议" }
    }
    Button { objectName: "exitBtn"; x: 160; y: 834; width: 280; tone: "red"; text: "退出登录" }
}
