import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "AnnouncementRecordPanel"
    title: "公告"
    sheetHeight: 250 + Math.max(220, Math.min(content.height, 640))

    Picture { x: 256; width: 88; height: 88; source: "Image/icon/notice" }
    Label {
        objectName: "recordHeadlineText"
        y: 94; width: 600; height: 56
        size: 38; bold: true; centred: true; shrink: true
        color: Theme.cinnabar
    }
    Rectangle { x: 14; y: 176; width: 140; height: 2; color: Theme.rule }
    Label { objectName: "timeText"; x: 164; y: 160; width: 272; height: 34; size: 23; centred: true; color: Theme.faintInk }
    Rectangle { x: 446; y: 176; width: 140; height: 2; color: Theme.rule }
    List {
        objectName: "dealScroll"
        anchors { fill: parent; margins: 14; topMargin: 220 }

        Paragraph { id: content; objectName: "contentText"; width: 572; size: 29 }
    }
}
