pragma ComponentBehavior: Bound
import QtQuick
import Kit

// For ProductCatalogue: four items to a line, the picked one ringed and ticked.
Item {
    List { id: list; anchors.fill: parent; columns: 4; spacing: 4; emptyText: "暂无物品" }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 164

            BareButton {
                id: button
                objectName: "actionBtn"
                anchors.fill: parent
                source: "Image/kit/card"
                border: 24
                showsDot: false

                ItemFrame { objectName: "danBgImg"; iconName: "danImg"; x: (button.width - width) / 2; y: 12; width: 104 }
                Label { objectName: "danNameText"; x: 8; y: 120; width: button.width - 16; size: 24; centred: true }
                Rectangle {
                    objectName: "pickMark"
                    anchors { fill: parent; margins: 2; bottomMargin: 5 }
                    visible: button.hasNew
                    color: "#2038B090"
                    radius: 16
                    border { width: 4; color: Theme.jade }

                    Rectangle {
                        anchors.right: parent.right
                        width: 46; height: 46; radius: 23
                        color: Theme.cream
                        border { width: 3; color: Theme.jade }

                        Picture { anchors { fill: parent; margins: 5 } source: "Image/icon/tick" }
                    }
                }
            }
        }
    }
}
