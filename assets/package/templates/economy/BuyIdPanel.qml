pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "BuyIdPanel"
    title: "靓号商城"
    sheetHeight: 980

    Banner { source: "Image/economy/niceIdBanner"; heading: "仙家靓号"; motto: "一号在手，三界皆知" }
    Input { objectName: "searchIdInput"; y: 184; width: 440; numeric: true; placeholder: "输入想要的ID" }
    Button { objectName: "searchBtn"; x: 450; y: 184; width: 150; height: 72; text: "搜索" }
    List { id: list; y: 270; width: 600; height: 612; emptyText: "" }
    Button { objectName: "recordBtn"; x: 170; y: 896; width: 260; tone: "gold"; text: "购买记录" }
    Template {
        objectName: "niceIdTemplate"

        Widget {
            width: list.cellWidth; height: 124

            Card { anchors.fill: parent }
            IdPlaque { x: 14; y: 16 }
            Amount { x: 242; y: 40; iconName: "coinImg"; textName: "priceText"; maxWidth: 194 }
            Button { objectName: "actionBtn"; x: 446; y: 25; width: 140; height: 72; tone: "red"; text: "购买" }
        }
    }
}
