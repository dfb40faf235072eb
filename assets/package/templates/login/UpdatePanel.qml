import QtQuick
import Kit

UpdateOffer {
    objectName: "UpdatePanel"
    version: "1.0.0"
    notes: "仙途初开，诚邀各位道友共赴长生。"

    Row {
        objectName: "btns"
        x: 40; y: 426
        spacing: 40

        Button { objectName: "cancelBtn"; tone: "dark"; text: "稍后再说" }
        Button { objectName: "enterBtn"; text: "立即更新" }
    }
    Bar {
        objectName: "progress"
        y: 450; width: 600
        visible: false
        fillName: "progressImg"

        HudLabel { objectName: "progressText"; anchors.fill: parent; size: 22; centred: true }
    }
}
