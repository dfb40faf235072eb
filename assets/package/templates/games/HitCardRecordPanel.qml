pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    component Total: Card {
        property alias icon: picture.source
        property alias caption: caption.text
        property alias textName: figure.objectName

        width: 296; height: 112

        Picture { id: picture; x: 16; y: 20; width: 68; height: 68 }
        Label { id: caption; x: 96; y: 16; size: 24; color: Theme.faintInk }
        Label { id: figure; x: 96; y: 48; width: 184; height: 46; size: 36; bold: true; shrink: true; color: Theme.cinnabar }
    }

    objectName: "HitCardRecordPanel"
    title: "打卡记录"
    sheetHeight: 940

    Grid {
        columns: 2
        spacing: 8

        Total { textName: "putText"; icon: "Image/Common/coin_2"; caption: "累计投入" }
        Total { textName: "awardText"; icon: "Image/icon/gift"; caption: "累计奖励" }
        Total { textName: "timeText"; icon: "Image/icon/punchClock"; caption: "参与次数" }
        Total { textName: "dayText"; icon: "Image/icon/signIn"; caption: "打卡天数" }
    }
    GameHeading { y: 240; text: "往期明细" }
    List { id: list; anchors { fill: parent; topMargin: 292 } spacing: 6 }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 110

            Card { anchors.fill: parent }
            Label { objectName: "periodsText"; x: 26; width: 160; height: 106; size: 31; bold: true; shrink: true }
            Label { x: 206; y: 16; size: 22; color: Theme.faintInk; text: "投入" }
            Amount { x: 198; y: 48; textName: "putNumText"; maxWidth: 190; color: Theme.ink }
            Label { x: 408; y: 16; size: 22; color: Theme.faintInk; text: "奖励" }
            Amount { x: 400; y: 48; textName: "awardGetText"; maxWidth: 184 }
            Label { objectName: "notHitCardText"; x: 408; y: 48; height: 40; size: 28; color: Theme.faintInk; text: "未打卡" }
        }
    }
}
