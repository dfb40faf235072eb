pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

// A ranking pop-up. It leaves the sheet free above `podiumTop`.
PopUp {
    id: board

    property int podiumTop: 0

    // Its `y` is that of the name above the head; the figure stands on the front of the pedestal.
    component Person: Widget {
        objectName: "_RankPerson"
        width: 180; height: 250
        visible: false

        HudLabel { objectName: "nickNameText"; width: 180; height: 34; size: 24; centred: true }
        Head { objectName: "headControl"; x: 32; y: 32; width: 116 }
        HudLabel { objectName: "amountText"; y: 194; width: 180; height: 44; size: 30; centred: true; shrink: true }
    }
    component Heading: Label { height: 46; size: 24; bold: true; color: Theme.jade }

    sheetHeight: 1200

    Picture {
        id: sky
        y: board.podiumTop
        source: "Image/games/podiumSky"

        Picture { x: 10; y: 146; width: 580; height: 228; source: "Image/games/podium" }
        Person { x: 210; y: 34 }
        Person { x: 25; y: 76 }
        Person { x: 395; y: 99 }
    }
    Item {
        id: headings
        anchors.top: sky.bottom
        width: 600; height: 46

        Heading { x: 18; width: 88; centred: true; text: "排名" }
        Heading { x: 202; text: "道友" }
        Heading { objectName: "contentTitle3"; x: 376; width: 200; horizontalAlignment: Text.AlignRight }
    }
    List {
        anchors { top: headings.bottom; bottom: mine.top; bottomMargin: 8 }
        width: 600
        spacing: 4
        emptyText: "虚位以待"
    }
    Template {
        objectName: "rowTemplate"

        RankRecord {}
    }
    RankRecord { id: mine; objectName: "myRankRecord"; y: 1062; own: true }
    Label { objectName: "rankTipsText"; x: 20; y: 1166; width: 210; size: 22; color: Theme.faintInk }
    Label {
        objectName: "updateTimeText"
        x: 232; y: 1166; width: 348
        size: 22; shrink: true
        color: Theme.faintInk
        horizontalAlignment: Text.AlignRight
    }
}
