import QtQuick
import Kit

// An order of the player's own, with the time at which it was published.
OrderCard {
    frameName: "danBgImg"; iconName: "danImg"; titleName: "danNameText"
    height: 176

    Rectangle { x: 16; y: 132; width: 400; height: 1; color: Theme.rule }
    Label { x: 18; y: 134; height: 32; size: 22; color: Theme.faintInk; text: "发布时间" }
    Label { objectName: "timeText"; x: 142; y: 134; width: 280; height: 32; size: 22; color: Theme.faintInk }
}
