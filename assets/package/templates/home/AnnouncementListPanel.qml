pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "AnnouncementListPanel"
    title: "仙门公告"

    List { id: list; anchors.fill: parent; emptyText: "暂无公告" }
    Template {
        objectName: "HeadLineBtn"

        Widget {
            width: list.cellWidth; height: 124

            BareButton {
                objectName: "HeadLineButn"
                anchors.fill: parent
                source: "Image/kit/card"
                border: 24

                Picture { x: 20; y: 20; width: 80; height: 80; source: "Image/icon/notice" }
                Label { objectName: "headLineText"; x: 118; y: 22; width: 410; size: 31; bold: true }
                Label { objectName: "dayText"; x: 118; y: 70; width: 410; size: 23; color: Theme.faintInk }
                Picture { x: 542; y: 43; width: 34; height: 34; rotation: 180; source: "Image/kit/back"; tint: Theme.rule }
            }
        }
    }
}
