import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "BuyIdInfoPanel"
    title: "购买靓号"
    sheetHeight: 570

    component Line: Item {
        property alias caption: caption.text
        property alias textName: figure.objectName
        property alias color: figure.color

        width: 530; height: 76

        Label { id: caption; height: parent.height; size: 28; color: Theme.faintInk }
        Label {
            id: figure
            x: 190; width: 340; height: parent.height
            size: 32; bold: true; shrink: true
            horizontalAlignment: Text.AlignRight
        }
    }

    IdPlaque { x: 100; y: 12; width: 400; textName: "idNumberText" }
    Card {
        y: 196; width: 600; height: 264

        Column {
            x: 35; y: 14

            Line { caption: "单价"; textName: "unitPriceText" }
            Line { caption: "合计"; textName: "totalPriceText"; color: Theme.cinnabar }
            Rectangle { width: 530; height: 2; color: Theme.rule }
            Line {
                caption: "当前余额"; textName: "surplusNumberText"

                Picture { objectName: "coinImg"; x: 122; y: 16; width: 44; height: 44 }
            }
        }
    }
    Button { objectName: "sureBtn"; x: 160; y: 482; width: 280; text: "确认购买" }
}
