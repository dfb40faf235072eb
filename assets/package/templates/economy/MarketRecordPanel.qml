pragma ComponentBehavior: Bound
import QtQuick
import Kit

PopUp {
    objectName: "MarketRecordPanel"
    sheetHeight: 940

    OwnOrderCard {
        width: parent.width
        sideName: "buyOrSellText"; countName: "sellNumText"
        textWidth: 320

        Picture { x: 476; y: 36; source: "Image/icon/order" }
    }
    Rectangle { y: 212; width: 210; height: 2; color: Theme.rule }
    Label { objectName: "recordText"; y: 188; width: parent.width; height: 48; size: 29; bold: true; centred: true }
    Rectangle { x: 390; y: 212; width: 210; height: 2; color: Theme.rule }
    List { id: list; anchors { fill: parent; topMargin: 248 } spacing: 6; emptyText: "暂无成交" }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 144

            Card { anchors.fill: parent }
            Head { objectName: "head"; x: 12; y: 10 }
            Label { objectName: "nameText"; x: 142; y: 16; width: 286; size: 28; bold: true }
            Label {
                objectName: "idText"
                x: 432; y: 20; width: 148
                size: 22; color: Theme.faintInk
                horizontalAlignment: Text.AlignRight
            }
            Label { objectName: "buyNumText"; x: 142; y: 57; width: 438; color: Theme.jade }
            Label { objectName: "recordTimeText"; x: 142; y: 98; width: 438; size: 22; color: Theme.faintInk }
        }
    }
}
