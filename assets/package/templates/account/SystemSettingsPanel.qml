pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SystemSettingsPanel"
    title: "系统设置"
    sheetHeight: entries.height

    component Entry: BareButton {
        property alias icon: medallion.icon
        property alias text: caption.text
        property alias valueName: value.objectName
        property alias value: value.text

        width: 600; height: 108
        source: "Image/kit/card"
        border: 24

        Medallion { id: medallion; x: 18; y: 14 }
        Label { id: caption; x: 110; height: 104; size: 30; bold: true }
        Label {
            id: value
            x: 250; width: 286; height: 104
            color: Theme.faintInk
            horizontalAlignment: Text.AlignRight
        }
        Picture { x: 548; y: 36; width: 32; height: 32; rotation: 180; source: "Image/kit/back"; tint: "#B8924A" }
    }

    Column {
        id: entries
        spacing: 10

        Entry { objectName: "nameBtn"; icon: "edit"; text: "昵称"; valueName: "nameText" }
        Entry { objectName: "qqBtn"; icon: "qq"; text: "QQ"; valueName: "qqNumText" }
        Entry { objectName: "wxBtn"; icon: "wechat"; text: "微信"; valueName: "wxNumText" }
        Entry { objectName: "phoneBtn"; icon: "phone"; text: "手机号"; value: "修改绑定" }
        Entry { objectName: "infoBtn"; icon: "address"; text: "收货地址"; value: "查看与修改" }
        Entry { objectName: "soundBtn"; icon: "sound"; text: "音效设置"; value: "音乐与音效" }
    }
}
