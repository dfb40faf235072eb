pragma ComponentBehavior: Bound
import QtQuick
import Kit

LedgerScreen {
    objectName: "KnapsackPanel"
    scene: "knapsack"; sceneAnimation: "idle"
    rodY: 410

    TabRow {
        Tab { objectName: "materialsBtn"; text: "材料" }
        Tab { objectName: "danBtn"; text: "丹药" }
        Tab { objectName: "debrisBtn"; text: "碎片" }
        Tab { objectName: "otherBtn"; text: "其他" }
    }
    List { id: list; anchors { fill: parent; topMargin: 82 } columns: 2; emptyText: "空空如也" }
    Template {
        objectName: "rowTemplate"

        // A page of ten is higher than the list in any window, so the player can always scroll on to the next.
        Widget {
            width: list.cellWidth; height: Math.round(list.height / 4.8)

            BareButton {
                objectName: "actionBtn"
                anchors.fill: parent
                source: "Image/kit/card"
                border: 24

                ItemFrame {
                    id: frame
                    objectName: "bgImg"; iconName: "img"
                    x: 16; y: (parent.height - height) / 2 - 2; width: 128

                    Picture { objectName: "tipImg"; x: -4; y: -2; width: 64; height: 32 }
                }
                Label { objectName: "nameText"; x: 156; y: frame.y + 20; width: 162; size: 30; bold: true; shrink: true }
                Label {
                    objectName: "numText"
                    x: 156; y: frame.y + 70; width: 162
                    size: 30; bold: true; shrink: true
                    color: Theme.jade
                }
            }
        }
    }
}
