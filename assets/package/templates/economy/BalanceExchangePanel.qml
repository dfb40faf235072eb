import QtQuick
import Kit

FormPopUp {
    objectName: "BalanceExchangePanel"
    title: "灵石兑换"
    action: "兑换"

    Plate {
        width: parent.width; height: 210

        Picture { x: 110; y: 22; source: "Image/Common/coin_2" }
        Repeater {
            model: 3

            Picture {
                required property int index

                x: 250 + index * 28; y: 56; width: 44; height: 44
                source: "Image/kit/back"
                rotation: 180
                opacity: 0.4 + index * 0.3
            }
        }
        Picture { x: 378; y: 22; source: "Image/Common/coin_1" }
        HudLabel { objectName: "ratioText"; x: 24; y: 148; width: 552; size: 32; centred: true; shrink: true; color: Theme.gold }
    }
    FormLine { caption: "兑换数量"; Stepper { objectName: "countInput" } }
    FigureCard {
        FigureLine { caption: "灵石余额"; textName: "numberText"; coin: 2 }
        FigureLine { caption: "手续费"; textName: "moneyText" }
        FigureLine { caption: "可获得"; textName: "iconNumberText"; text: "0"; coin: 1; stressed: true }
    }
}
