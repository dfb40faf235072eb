import QtQuick
import Kit

PeriodRecord {
    height: 186
    roomName: "selectImg"; stakeName: "takeText"; profitName: "getText"

    Label { x: 20; y: 120; height: 48; size: 23; color: Theme.faintInk; text: "雷劫击中" }
    Picture { objectName: "selectFailImg"; x: 118; y: 120; width: 128; height: 48 }
}
