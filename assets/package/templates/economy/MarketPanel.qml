pragma ComponentBehavior: Bound
import QtQuick
import Kit

LedgerScreen {
    objectName: "MarketPanel"
    scene: "jiaoyi"; sceneName: "jiaoyi"
    rodY: 420

    TabRow {
        Tab { objectName: "buyBtn"; text: "求购市场" }
        Tab { objectName: "sellBtn"; text: "寄售市场" }
    }
    TabRow {
        y: 78; width: 436
        spacing: 4

        Tab {
            objectName: "allBtn"; text: "全部"
            chosen: !materials.chosen && !pills.chosen && !fragments.chosen && !picked.text
        }
        Tab { id: materials; objectName: "materialsBtn"; text: "材料" }
        Tab { id: pills; objectName: "danBtn"; text: "丹药" }
        Tab { id: fragments; objectName: "debrisBtn"; text: "碎片" }
    }
    BareButton {
        objectName: "chooseBtn"
        x: 444; y: 78; width: 226; height: 68
        source: "Image/kit/well"
        border: 20

        Picture { x: 10; y: 12; width: 44; height: 44; source: "Image/icon/search" }
        Label { id: picked; objectName: "chooseText"; x: 60; width: 156; height: 68; bold: true }
        Label { x: 60; height: 68; visible: !picked.text; color: Theme.faintInk; text: "选择物品" }
    }
    List {
        id: list
        anchors { fill: parent; topMargin: 160; bottomMargin: 122 }
        spacing: 6
        emptyText: "暂无订单"
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
        spacing: 70

        Button { objectName: "orderBtn"; width: 280; tone: "blue" }
        Button { objectName: "publishBtn"; width: 280; tone: "gold" }
    }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 140

            OrderCard {
                anchors.fill: parent
                frameName: "bgImg"; iconName: "img"; titleName: "nameText"
                sideName: "typeText"; countName: "buyNumText"
                textWidth: 330
            }
            Button { objectName: "buyBtn"; x: 490; y: 34; width: 160; height: 72; text: "购买" }
            Button { objectName: "sellBtn"; x: 490; y: 34; width: 160; height: 72; tone: "red"; text: "出售" }
        }
    }
}
