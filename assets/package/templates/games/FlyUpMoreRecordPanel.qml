import QtQuick
import Kit

PopUp {
    objectName: "FlyUpMoreRecordPanel"
    title: "我的记录"
    sheetHeight: 1060

    List { anchors.fill: parent }
    Template {
        objectName: "rowTemplate"

        FlyUpRecord {}
    }
}
