pragma ComponentBehavior: Bound
import QtQuick
import Kit

Widget {
    id: page

    property alias struckCaption: struck.text
    property int roomCount

    component Sum: Column {
        property alias caption: caption.text
        property alias textName: amount.textName
        property alias color: amount.color

        width: 270

        HudLabel { id: caption; anchors.horizontalCenter: parent.horizontalCenter; bold: false; color: Theme.mist }
        Amount { id: amount; anchors.horizontalCenter: parent.horizontalCenter; size: 44; color: Theme.cream }
    }
    component Outcome: Item {
        default property alias sums: sums.data
        property alias source: picture.source

        anchors.fill: parent
        visible: false

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter }
        Row { id: sums; anchors.horizontalCenter: parent.horizontalCenter; y: 336 }
    }

    Rectangle { anchors.fill: parent; color: "#B4060F15" }
    Item {
        objectName: "crest"
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        width: 620; height: (struck.visible ? plaques.y + plaques.height : 450) + 110

        Plate { y: 260; width: parent.width; height: parent.height - y }
        Outcome {
            objectName: "winGroup"
            source: "Image/games/resultWin"

            Sum { caption: "投入"; textName: "inCountText" }
            Sum { caption: "获得"; textName: "outCountText"; color: Theme.gold }
        }
        Outcome {
            objectName: "loseGroup"
            source: "Image/games/resultLose"

            Sum { caption: "损失"; textName: "failInText"; color: "#FF9C86" }
        }
        Outcome {
            objectName: "notParticipating"
            source: "Image/games/resultNone"

            HudLabel { height: 90; size: 32; text: "下一期即将开始" }
        }
        Rectangle { x: 50; y: 452; width: 520; height: 2; color: "#60B8924A" }
        HudLabel {
            id: struck
            y: 470; width: parent.width
            visible: plaques.visibleChildren.length > 1 // the repeater is one
            centred: true; bold: false; color: Theme.mist
        }
        Grid {
            id: plaques
            anchors.horizontalCenter: parent.horizontalCenter
            y: 516
            columns: 3; spacing: 8

            Repeater {
                model: page.roomCount

                Picture { objectName: "killRoomNameList"; width: 170; height: 64 }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            spacing: 8

            HudLabel { objectName: "countDownText"; height: 44; size: 36; color: Theme.gold }
            HudLabel { height: 44; size: 24; bold: false; text: "秒后关闭" }
        }
    }
}
