import QtQuick
import Kit

FormPopUp {
    objectName: "BuyProductPanel"

    ItemShowcase { frameName: "productBgImg"; iconName: "productImg"; titleName: "productNameText" }
    FormLine { caption: "交易数量"; Stepper { objectName: "countInput" } }
    FigureCard {
        FigureLine { captionName: "priceText"; textName: "priceNumText"; coin: 2 }
        FigureLine { captionName: "totalPriceText"; textName: "totalPriceNumText"; coin: 2; stressed: true }
        FigureLine { captionName: "residueText"; textName: "residueNumText"; coin: 2 }
    }
}
