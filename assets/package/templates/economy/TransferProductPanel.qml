import QtQuick
import Kit

FormPopUp {
    objectName: "TransferProductPanel"
    title: "出售道具"

    ItemShowcase {}
    FormLine { caption: "出售数量"; Stepper { objectName: "countInput" } }
    FigureCard {
        FigureLine { caption: "当前拥有"; textName: "numText" }
        FigureLine { caption: "出售单价"; textName: "priceText"; coin: 1 }
        FigureLine { caption: "可获得"; textName: "getText"; coin: 1; stressed: true }
    }
}
