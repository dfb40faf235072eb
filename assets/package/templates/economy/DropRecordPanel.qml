pragma ComponentBehavior: Bound
import QtQuick
import Kit

PopUp {
    objectName: "DropRecordPanel"
    title: "掉落记录"

    List { id: list; anchors.fill: parent }
    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: 136

            Card { anchors.fill: parent }
            ItemFrame { objectName: "coinBgImg"; iconName: "coinImg"; x: 14; y: 12; width: 108 }
            Label { objectName: "coinNameText"; x: 138; y: 24; width: 270; size: 31; bold: true }
            Label { objectName: "dropTimeText"; x: 138; y: 76; width: 290; size: 23; color: Theme.faintInk }
            Label {
                objectName: "coinNumText"
                x: 420; y: 42; width: 156
                size: 34; bold: true; shrink: true
                color: Theme.cinnabar
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
