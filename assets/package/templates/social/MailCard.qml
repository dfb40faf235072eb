import QtQuick
import Ombrel
import Kit

// For GetEmailRecord.
Widget {
    id: card

    property int textWidth: 440

    width: 600; height: 180

    Card { anchors.fill: parent }
    ItemFrame { iconName: "img"; icon: "Image/icon/gift"; source: "Image/materialBg/n_1"; x: 14; y: 12; width: 108 }
    Label { objectName: "contentText"; x: 138; y: 14; width: card.textWidth; size: 30; bold: true; shrink: true }
    Label { objectName: "idText"; x: 138; y: 56; width: card.textWidth; size: 24; shrink: true }
    Label { objectName: "timeText"; x: 138; y: 91; width: card.textWidth; size: 22; color: Theme.faintInk }
    Rectangle { x: 20; y: 126; width: 560; height: 1; color: Theme.rule }
    Picture { x: 20; y: 132; width: 34; height: 34; source: "Image/icon/mail" }
    Label { objectName: "remarkText"; x: 62; y: 128; width: 518; height: 40; size: 23; color: Theme.jade }
}
