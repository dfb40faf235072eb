import QtQuick
import Kit

PopUp {
    objectName: "FlyUpRecordPanel"
    title: "渡劫记录"
    sheetHeight: 716

    GameStatistics {
        id: statistics
        stakeName: "recordTakeText"; profitName: "recordGetText"; plaqueName: "roomName"
        verb: "雷劫"; roomCount: 5
    }
    GameHeading { id: heading; y: statistics.height + 6; text: "我的最近一期" }
    Label { anchors.fill: newest; visible: !newest.visible; centred: true; color: Theme.faintInk; text: "尚未参与" }
    FlyUpRecord { id: newest; objectName: "flyUpRecord"; anchors.top: heading.bottom; visible: false }
    Button {
        objectName: "lookBtn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 280; text: "查看更多"
    }
}
