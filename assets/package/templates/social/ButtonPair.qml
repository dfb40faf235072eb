import QtQuick

// The buttons at a sheet's foot.
Row {
    anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter }
    spacing: 40
}
