import QtQuick

// A 750 × 1500 stage, scaled to cover its parent: for a scene and whatever must stay in its place on it.
Item {
    anchors.centerIn: parent
    width: 750
    height: 1500
    scale: Math.max(parent.width / width, parent.height / height)
}
