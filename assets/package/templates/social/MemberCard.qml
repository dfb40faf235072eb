import QtQuick
import Ombrel
import Kit

// For UnionCard. Its own children are marks at the right of the name.
Widget {
    width: 600; height: 176

    Card { anchors.fill: parent }
    Head { objectName: "head"; x: 14; y: 8; width: 100 }
    Label { objectName: "NameText"; x: 126; y: 36; width: 330; size: 31; bold: true }
    Rectangle { x: 20; y: 106; width: 560; height: 1; color: Theme.rule }
    ContactLine { x: 22; y: 104; width: 270; service: "qq"; textName: "qqIdText"; buttonName: "copyQQBtn" }
    ContactLine { x: 300; y: 104; width: 290; service: "wechat"; textName: "wxIdText"; buttonName: "copyWXBtn" }
}
