import QtQuick
import Ombrel

// For ScrollView. Its children, and the rows that code makes, lie in `Content`; a row is `cellWidth` wide.
Item {
    id: list

    default property alias rows: grid.data
    property alias contentName: grid.objectName
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    // Empty for a list whose panel already says in a toast that nothing was found.
    property alias emptyText: emptyLabel.text
    property alias emptyColor: emptyLabel.color
    property bool empty: false
    readonly property real cellWidth: Math.floor((width + spacing) / columns - spacing)
    readonly property real travel: Math.max(0, grid.height - height)
    readonly property real position: travel > 0 ? 1 - flick.contentY / travel
                                                : flick.contentY > 1 ? -flick.contentY / height : 1

    signal wheeledPastEnd

    function scrollToTop() {
        flick.cancelFlick()
        flick.contentY = 0
    }

    objectName: "Scroll"

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: grid.height
        flickableDirection: Flickable.VerticalFlick
        pixelAligned: true

        Grid {
            id: grid
            objectName: "Content"
            width: list.width
            columns: 1
            spacing: 10
        }
    }
    // The wheel never pulls a Flickable past its end, so the list turns it itself.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            if (wheel.angleDelta.y < 0 && flick.contentY >= list.travel - 1)
                list.wheeledPastEnd()
            else
                flick.contentY = Math.max(0, Math.min(list.travel, flick.contentY - wheel.angleDelta.y))
        }
    }
    Rectangle {
        x: list.width + 4; y: (list.height - height) * (1 - Math.max(0, Math.min(1, list.position)))
        width: 6; height: Math.max(48, list.height * list.height / Math.max(1, grid.height))
        visible: list.travel > 0
        radius: 3
        color: "#90B8924A"
    }
    Column {
        anchors.centerIn: parent
        visible: list.empty

        Picture { source: "Image/Common/empty" }
        Label {
            id: emptyLabel
            width: parent.width
            visible: text !== ""
            centred: true
            color: Theme.faintInk
            text: "暂无记录"
        }
    }
}
