import QtQuick
import Ombrel
import Kit

// A player ID in gold on red lacquer.
Picture {
    property alias textName: number.objectName

    width: 220; height: width * 0.4
    source: "Image/economy/idPlaque"

    HudLabel {
        id: number
        objectName: "idText"
        anchors { fill: parent; leftMargin: parent.width * 0.12; rightMargin: parent.width * 0.12; bottomMargin: 4 }
        size: parent.width * 0.18; centred: true; shrink: true
        color: Theme.gold; styleColor: "#A0501008"
    }
}
