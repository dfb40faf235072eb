pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SpiritTreeRecordPanel"
    title: "贡献记录"
    sheetHeight: 1000

    component Contact: Item {
        property alias icon: sign.source
        property alias textName: account.objectName
        property alias buttonName: copy.objectName

        width: 286; height: 64

        Picture { id: sign; y: 12; width: 40; height: 40 }
        Label { id: account; x: 44; width: 176; height: 64; size: 23; shrink: true }
        BareButton {
            id: copy
            x: 220; width: 64; height: 64

            Picture { anchors.centerIn: parent; width: 44; height: 44; source: "Image/icon/copy" }
        }
    }
    component Power: Item {
        property alias caption: heading.text
        property alias textName: number.objectName

        width: 220; height: 38

        Label { id: heading; height: 38; size: 22; color: Theme.faintInk }
        Label {
            id: number
            x: 94; width: 126; height: 38
            size: 28; bold: true; shrink: true
            color: Theme.cinnabar
            horizontalAlignment: Text.AlignRight
        }
    }

    Input { objectName: "searchIdInput"; width: 436; placeholder: "请输入道友ID" }
    Button { objectName: "searchBtn"; x: 448; width: 152; height: 72; text: "搜索" }
    List { id: list; y: 88; width: 600; height: parent.height - y; emptyText: "" }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 188

            Card { anchors.fill: parent }
            Picture {
                objectName: "handImage"
                x: 25; y: 21; width: 78; height: 78; source: "Image/Common/head"; mode: Picture.Cover; round: true
            }
            Picture { x: 14; y: 10; width: 100; height: 100; source: "Image/Common/txk_4" }
            Label { objectName: "nickNameText"; x: 124; y: 22; width: 224; size: 29; bold: true }
            Label { objectName: "idText"; x: 124; y: 66; width: 224; size: 23; color: Theme.faintInk }
            Power { x: 358; y: 20; caption: "今日贡献"; textName: "dayContributionText" }
            Power { x: 358; y: 62; caption: "累计贡献"; textName: "totalContributionText" }
            Rectangle { x: 20; y: 114; width: 560; height: 1; color: Theme.rule }
            Contact { x: 18; y: 116; icon: "Image/icon/qq"; textName: "qqIdText"; buttonName: "copyBtn1" }
            Contact { x: 304; y: 116; icon: "Image/icon/wechat"; textName: "wxIdText"; buttonName: "copyBtn2" }
        }
    }
}
