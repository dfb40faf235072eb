pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The player's totals in a room game, and how often each room was struck.
Column {
    id: statistics

    property alias stakeName: stake.textName
    property alias profitName: profit.textName
    property string plaqueName
    property string verb
    property int roomCount

    component Total: Card {
        property alias caption: caption.text
        property alias textName: amount.textName
        property alias color: amount.color

        width: 295; height: 104

        Label { id: caption; y: 12; width: parent.width; size: 23; centred: true; color: Theme.faintInk }
        Amount { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 32; maxWidth: 270 }
    }

    width: 600
    spacing: 6

    Row {
        spacing: 10

        Total { id: stake; caption: "累计投入"; color: Theme.ink }
        Total { id: profit; caption: "累计获得" }
    }
    Repeater {
        model: [["hundredKills", "近100期"], ["tenKills", "近10期"]]

        Column {
            id: span

            required property var modelData

            GameHeading { text: span.modelData[1] + statistics.verb + "次数" }
            Grid {
                width: 600; height: Math.ceil(statistics.roomCount / columns) * 76
                columns: 5

                Repeater {
                    model: statistics.roomCount

                    Widget {
                        objectName: span.modelData[0]
                        width: 120; height: 76
                        visible: false

                        Picture { objectName: statistics.plaqueName; width: 120; height: 45 }
                        Label { objectName: "killNum"; y: 43; width: 120; height: 30; bold: true; centred: true; shrink: true }
                    }
                }
            }
        }
    }
}
