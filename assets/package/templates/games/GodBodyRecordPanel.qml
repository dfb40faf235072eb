pragma ComponentBehavior: Bound
import QtQuick
import Kit

PopUp {
    objectName: "GodBodyRecordPanel"
    title: "护体记录"
    sheetHeight: 1200

    GameStatistics {
        id: statistics
        stakeName: "joinNumText"; profitName: "getNumText"; plaqueName: "roomImg"
        verb: "妖道侵入"; roomCount: 9
    }
    GameHeading { id: heading; y: statistics.height + 6; text: "我的记录" }
    List { anchors { top: heading.bottom; bottom: parent.bottom } width: parent.width }
    Template {
        objectName: "godBodyRecord"

        PeriodRecord {
            height: struck.y + Math.max(48, struck.height) + 18
            roomName: "myRoom"; stakeName: "joinNumText"; profitName: "getNumText"

            // Code sets the caption a little higher when there are more lines, and the first line follows it.
            Item {
                id: origin
                x: 340; y: 147

                Label { id: caption; objectName: "yaowangText"; width: 92; height: 48; size: 23; color: Theme.faintInk; text: "妖道侵入" }
            }
            Grid {
                id: struck
                x: 118; y: Math.round(origin.y + caption.y)
                columns: 3; columnSpacing: 8

                Repeater {
                    model: 9

                    Picture { objectName: "failRooms"; width: 128; height: 48 }
                }
            }
        }
    }
}
