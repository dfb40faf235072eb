import QtQuick
import Kit

FormPopUp {
    objectName: "TransferVipCardPanel"
    title: "转赠道友"

    ItemShowcase {}
    FigureCard {
        FigureLine { caption: "当前拥有"; textName: "numInput" }
    }
    FormLine { caption: "转赠数量"; Stepper { objectName: "countInput" } }
    FormLine {
        caption: "道友ID"

        Input { objectName: "idInput"; width: 460; numeric: true; placeholder: "请输入对方的ID" }
    }
}
