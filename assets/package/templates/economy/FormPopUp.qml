import QtQuick
import Kit

// A scroll as high as its children, which lie one under the other, with `sureBtn` at its foot.
PopUp {
    default property alias lines: column.data
    property alias action: button.text

    sheetHeight: column.height + 112

    Column { id: column; width: parent.width; spacing: 16 }
    Button {
        id: button
        objectName: "sureBtn"
        anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: 300
        text: "确定"
    }
}
