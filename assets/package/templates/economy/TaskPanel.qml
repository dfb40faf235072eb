pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "TaskPanel"
    title: "任务"
    sheetHeight: 1000

    Banner { source: "Image/economy/taskBanner"; heading: "仙途历练"; motto: "完成任务，领取奖励" }
    TabRow {
        y: 184

        Tab { objectName: "dayTaskBtn"; text: "每日任务" }
        Tab { objectName: "rookieTaskBtn"; text: "新手任务" }
    }
    List { id: list; y: 264; width: 600; height: 736; emptyText: "暂无任务" }
    Template {
        objectName: "rowTemplate"

        Widget {
            // The inks of the button's text.
            readonly property color gray: "#F6F2EC"
            readonly property color blue: "#E4F2FF"
            readonly property color red: "#FFE9E2"

            width: list.cellWidth; height: 126

            Card { anchors.fill: parent }
            ItemFrame { x: 14; y: 13; width: 96; source: "Image/materialBg/n_1"; iconName: "iconImg" }
            Label { objectName: "requestText"; x: 126; y: 20; width: 300; size: 30; bold: true; shrink: true; minimumPixelSize: 22 }
            Label { x: 126; y: 70; size: 24; color: Theme.faintInk; text: "奖励" }
            Label { objectName: "titleText"; x: 184; y: 68; width: 240; size: 27; bold: true; shrink: true; color: Theme.cinnabar }
            Button {
                objectName: "actionBtn"; labelName: "actionText"
                x: 426; y: 29; width: 162; height: 66
                source: "Image/Task/btn_hui"; border: 0
                // Each status has a picture of its own, so a button that is off is only dimmed.
                grey: false; tint: interactable && !pressed ? "white" : "#B8B8B0"
                interactable: false
                text: "未开启"
            }
        }
    }
}
