pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "PrizeRecordPanel"
    title: "探宝记录"
    sheetHeight: 960

    List { id: list; anchors.fill: parent }
    Template {
        objectName: "onePriceRecord"

        PastDraw { width: list.cellWidth }
    }
    Template {
        objectName: "allPriceRecord"

        PastDraw { width: list.cellWidth; single: false }
    }
}
