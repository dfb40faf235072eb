import QtQuick
import Ombrel
import Kit

// For SkillHeading. The skill's picture is as high as the heading.
Widget {
    id: heading
    objectName: "heading"
    height: 104

    Picture { id: picture; objectName: "skillImg"; width: height; height: parent.height; source: "Image/icon/skillBook" }
    Picture {
        objectName: "propertyImg"
        anchors { right: picture.right; bottom: picture.bottom; margins: -6 }
        width: Math.round(picture.width * 0.42); height: width
    }
    Item {
        anchors { left: picture.right; leftMargin: 20; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 96

        Label { objectName: "nameText"; width: parent.width - 110; height: 52; size: heading.height > 120 ? 40 : 32; bold: true }
        Picture {
            x: parent.width - width; y: 6; width: 100; height: 40
            source: "Image/kit/track"; border: 15

            HudLabel { objectName: "levelText"; anchors { fill: parent; margins: 6 } centred: true; shrink: true; color: Theme.gold }
        }
        Label { id: caption; y: 58; height: 34; size: 24; color: Theme.faintInk; text: "消耗灵力 " }
        Label { objectName: "expendText"; x: caption.width; y: 58; width: 76; height: 34; bold: true; shrink: true; color: "#24589E" }
    }
}
