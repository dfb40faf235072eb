pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "BuyIdRecordPanel"
    title: "购买记录"

    List { id: list; anchors.fill: parent }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 124

            Card { anchors.fill: parent }
            IdPlaque { x: 14; y: 16 }
            Row {
                anchors { right: parent.right; rightMargin: 26 }
                y: 20; spacing: 4

                Picture { objectName: "coinImg"; width: 42; height: 42 }
                Label {
                    objectName: "numberText"
                    width: Math.min(implicitWidth, 280); height: 42
                    size: 30; bold: true; color: Theme.cinnabar
                }
            }
            Label {
                objectName: "timeText"
                x: 250; y: 70; width: 324
                size: 23; color: Theme.faintInk
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
