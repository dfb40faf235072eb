import QtQuick
import Kit

FormPopUp {
    objectName: "PublishProductPanel"
    action: "发布"

    TabRow {
        Tab { objectName: "materialsBtn"; text: "材料" }
        Tab { objectName: "danBtn"; text: "丹药" }
        Tab { objectName: "debrisBtn"; text: "碎片" }
    }
    ProductCatalogue { width: parent.width; height: sellInfo.visible ? 420 : 580 }
    FormLine {
        caption: "已选物品"; height: 52

        Label { id: picked; objectName: "pickedText"; width: 460; height: 52; visible: text; size: 30; bold: true; color: Theme.jade }
        Label { height: 52; visible: !picked.text; color: Theme.faintInk; text: "请在上方选择" }
    }
    FormLine { caption: "发布数量"; Stepper { objectName: "countInput" } }
    FormLine {
        caption: "物品单价"

        Input { objectName: "priceInput"; width: 342; numeric: true; centred: true; placeholder: "请输入单价" }
        Amount { padding: 16; leftPadding: 8; text: "灵石"; color: Theme.faintInk }
    }
    FigureCard {
        id: sellInfo
        objectName: "sellInfo"

        FigureLine { caption: "当前库存"; textName: "hasText"; height: 48 }
        FigureLine { caption: "手续费"; textName: "gasText"; height: 48 }
        FigureLine { caption: "预计可获得"; textName: "priceText"; height: 48; coin: 2; stressed: true }
    }
}
