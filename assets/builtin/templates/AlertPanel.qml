import QtQuick
import Kit

Item {
    objectName: "AlertPanel"
    anchors.fill: parent

    Item { objectName: "MsgParent"; anchors { centerIn: parent; verticalCenterOffset: -80 } }
    Template {
        objectName: "msgTemplate"

        Widget {
            readonly property color successColor: "#8FF0C4"
            readonly property color errorColor: "#FF9C86"
            readonly property color warningColor: Theme.gold

            width: 690; height: 84

            Plate {
                anchors.centerIn: parent
                width: Math.max(280, message.contentWidth + 80); height: message.height + 40

                // A tap on the toast is the toast's, not that of the row it covers.
                Blocker {}
            }
            Paragraph {
                id: message
                objectName: "contentText"
                anchors.centerIn: parent
                width: 610
                size: 31; bold: true; centred: true
                elide: Text.ElideRight
                lineHeight: 1
                maximumLineCount: 4
            }
        }
    }
}
