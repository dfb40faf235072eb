import QtQuick
import Kit

PopUp {
    objectName: "SkillAddWakanPanel"
    title: "补充灵力"
    sheetHeight: 470

    Label { y: 10; width: 150; size: 28; text: "当前灵力:" }
    Bar {
        x: 150; y: 10; width: 450; height: 36
        tone: "blue"; fillName: "image"

        HudLabel { objectName: "nowWakanText"; anchors.fill: parent; size: 22; centred: true; text: "0" }
    }
    Card {
        y: 74; width: 600; height: 170

        ItemFrame {
            objectName: "danBgImg"; iconName: "danImg"
            x: 22; y: 18; width: 130
            source: "Image/materialBg/n_3"; icon: "Image/material/5_2"
        }
        Label { objectName: "danNameText"; x: 176; y: 34; width: 400; size: 34; bold: true; text: "灵力丹" }
        Label { objectName: "countText"; x: 176; y: 94; width: 400; color: Theme.faintInk; text: "拥有: 0" }
    }
    Input { objectName: "countInput"; x: 100; y: 272; numeric: true; centred: true; placeholder: "请输入使用数量" }
    Button { objectName: "lookBtn"; x: 40; y: 380; tone: "gold"; text: "看广告" }
    Button { objectName: "supplementBtn"; x: 320; y: 380; text: "补充" }
}
