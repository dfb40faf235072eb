import QtQuick
import Kit

// A point, on which the figure stands.
Widget {
    id: role

    property real size: 1

    // Those in front cover those behind.
    z: y

    Picture {
        id: other
        objectName: "roleOther"
        x: -width / 2; y: -height
        width: 2 * Math.round(28 * role.size); height: Math.round(72 * role.size)
        source: "Image/games/roleOther_" + Math.abs(Math.round(role.x + role.y)) % 5
    }
    Picture {
        id: own
        objectName: "roleMy"
        x: -width / 2; y: -height
        width: 2 * Math.round(40 * role.size); height: Math.round(102 * role.size)
        source: "Image/games/roleMy"
    }
    Rectangle {
        id: tag
        objectName: "nameTag"
        // It leans towards the middle of the room, to keep clear of the next.
        x: -Math.round(width / 2 + (own.visible ? 0 : (role.x - (role.parent?.width ?? 0) / 2) / 3))
        y: (own.visible ? own.y : other.y) - height
        width: name.width + 12; height: 26
        color: own.visible ? Theme.jade : "#A00B1A24"
        radius: 6

        Label {
            id: name
            objectName: "roomCountText"
            x: 6; width: Math.min(Math.ceil(implicitWidth), 112); height: parent.height
            size: 22; color: Theme.cream
        }
    }
    Rectangle {
        objectName: "investObj"
        x: -Math.round(width / 2); y: (tag.visible ? tag.y : own.y) - height - 2
        width: stake.width + 18; height: 36
        border { color: Theme.gold; width: 2 }
        color: Theme.cinnabar
        radius: 18

        Amount { id: stake; anchors.centerIn: parent; textName: "investNumText"; size: 22; maxWidth: 150; color: Theme.cream }
    }
}
