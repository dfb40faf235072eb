pragma ComponentBehavior: Bound
import QtQuick
import Kit

PopUp {
    objectName: "MarketOrderPanel"
    sheetHeight: 940

    TabRow {
        Tab { objectName: "allBtn"; text: "全部" }
        Tab { objectName: "buyingBtn" }
        Tab { objectName: "finishedBtn"; text: "已完成" }
        Tab { objectName: "canceledBtn"; text: "已取消" }
    }
    List { id: list; anchors { fill: parent; topMargin: 82 } emptyText: "暂无订单" }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: card.height

            OwnOrderCard { id: card; width: parent.width; sideName: "typeText"; countName: "buyNumText"; textWidth: 190 }
            Picture { objectName: "recordImg"; x: 328; y: 14; width: 110; height: 110 }
            Column {
                x: 444; anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Button { objectName: "cancelBtn"; width: 140; height: 68; tone: "red"; text: "撤销" }
                Button { objectName: "recordBtn"; width: 140; height: 68; text: "记录" }
            }
        }
    }
}
