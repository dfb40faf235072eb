import QtQuick
import Kit

PopUp {
    objectName: "ChooseProductPanel"
    title: "选择物品"
    sheetHeight: 920

    ProductCatalogue { anchors.fill: parent }
}
