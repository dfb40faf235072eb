import QtQuick

// In a TabRow it takes an equal share of the width.
BareButton {
    id: tab

    property alias text: caption.text

    width: (parent as TabRow)?.tabWidth ?? 150; height: 68
    source: chosen ? "Image/Common/btn_hw_selected" : "Image/Common/btn_hw_normal"
    border: 20
    label: caption

    Label {
        id: caption
        anchors { fill: parent; margins: 6 }
        size: 27; bold: true; centred: true; shrink: true
        color: tab.chosen ? Theme.cream : "#6A4A25"
    }
}
