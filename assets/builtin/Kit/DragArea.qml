import QtQuick

// For DragArea.
MouseArea {
    property real stepX: 0
    property real stepY: 0
    property point last

    signal dragged

    onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
    onPositionChanged: mouse => {
        stepX = mouse.x - last.x
        stepY = mouse.y - last.y
        last = Qt.point(mouse.x, mouse.y)
        dragged()
    }
}
