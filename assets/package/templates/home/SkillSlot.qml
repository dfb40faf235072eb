import QtQuick
import Kit

// For Skill.
Widget {
    width: 100; height: 100

    BareButton {
        objectName: "actionBtn"
        anchors.fill: parent
        source: "Image/kit/disc_dark"

        Picture { objectName: "skillImg"; anchors.fill: parent; round: true }
        Picture {
            objectName: "skillMaskImg"
            anchors.centerIn: parent
            source: "Image/main/skillMask"
            radial: true; fill: 0
        }
        Picture { objectName: "skillMaskChildImg"; anchors.centerIn: parent; source: "Image/main/skillSeal"; visible: false }
        HudLabel { objectName: "skillMaskText"; anchors.fill: parent; size: 26; centred: true; visible: false }
        Rectangle {
            x: 60; y: -6; width: 50; height: 30
            visible: releases.text !== ""
            radius: 15
            color: Theme.night
            border { color: "#B08D45"; width: 2 }

            Label {
                id: releases
                objectName: "timeText"
                anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
                size: 22; centred: true; shrink: true
                color: Theme.gold
            }
        }
        HudLabel { objectName: "skillLevText"; y: 88; width: 100; size: 23; centred: true }
    }
    Skeleton { objectName: "jineng"; anchors.centerIn: parent; source: "jineng"; visible: false }
}
