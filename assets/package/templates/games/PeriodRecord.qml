import QtQuick
import Kit

// The card of one period in either room game. The struck rooms go below y 122.
Widget {
    property alias roomName: room.objectName
    property alias stakeName: stake.textName
    property alias profitName: profit.textName

    component Verdict: Rectangle {
        property alias text: label.text

        x: 462; y: 14; width: 120; height: 36
        radius: 18

        Label { id: label; anchors.fill: parent; size: 23; bold: true; centred: true; color: Theme.cream }
    }
    component Caption: Label { height: 48; size: 23; color: Theme.faintInk }

    width: 600

    Card { anchors.fill: parent }
    Label { objectName: "timeText"; x: 20; y: 14; width: 430; height: 36; size: 24; shrink: true }
    Verdict { objectName: "sucObj"; color: Theme.jade; text: "躲避成功" }
    Verdict { objectName: "failObj"; color: Theme.cinnabar; text: "躲避失败" }
    Rectangle { x: 18; y: 58; width: 564; height: 1; color: Theme.rule }
    Caption { x: 20; y: 68; text: "我的选择" }
    Picture { id: room; x: 118; y: 68; width: 128; height: 48 }
    Caption { x: 256; y: 68; text: "投入" }
    Amount { id: stake; x: 302; y: 75; size: 25; maxWidth: 104; color: Theme.ink }
    Caption { x: 408; y: 68; text: "获得" }
    Amount { id: profit; x: 454; y: 75; size: 25; maxWidth: 134 }
}
