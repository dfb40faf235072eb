import QtQuick
import Kit

// For Property. The whole row is its button.
Widget {
    property alias title: caption.text
    property alias tone: bar.tone

    width: 360; height: 64

    BareButton {
        objectName: "actionBtn"
        anchors.fill: parent

        HudLabel { id: caption; objectName: "titleText"; width: 88; height: parent.height; size: 23 }
        Bar {
            id: bar
            objectName: "slider"
            anchors { left: caption.right; right: plus.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
            height: 34

            Skeleton { objectName: "jindutiao"; anchors { fill: parent; margins: 3 } source: "jindutiao" }
            HudLabel {
                objectName: "numText"
                anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                size: 22; centred: true; shrink: true
            }
        }
        Picture {
            id: plus
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 46; height: 46
            source: "Image/kit/disc_jade"

            Picture { x: 11; y: 10; width: 24; height: 24; source: "Image/kit/plus" }
        }
    }
}
