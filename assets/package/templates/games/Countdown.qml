import QtQuick
import Kit

// A room game's `timeText`. It turns pure red, which needs a light outline on a dark plate.
HudLabel {
    objectName: "timeText"
    anchors.fill: parent
    centred: true; shrink: true
    styleColor: color.g < 0.5 ? Theme.cream : Theme.night
}
