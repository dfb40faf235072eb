import QtQuick
import Kit

PopUp {
    objectName: "dealPanel"

    List {
        id: list
        objectName: "dealScroll"
        anchors { fill: parent; margins: 12 }

        Paragraph { objectName: "contentText"; width: list.width; size: 28 }
    }
}
