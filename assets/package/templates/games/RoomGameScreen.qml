pragma ComponentBehavior: Bound
import QtQuick
import Kit

// What the two room games share. The children lie on `board`, 750 × 1500, which trembles at a strike.
FullScreen {
    id: screen

    default property alias rooms: board.data
    property alias header: header.data
    property alias title: title.text
    property alias joinName: join.objectName
    property alias killer: killer.source
    property alias gloomColor: gloom.color
    property alias flashColor: flash.color
    property alias struckCaption: result.struckCaption
    property alias roomCount: result.roomCount
    property real avatarScale: 1

    sceneAnimation: "idle"

    Rectangle { id: gloom; objectName: "gloom"; anchors.centerIn: parent; width: screen.width; height: screen.height }
    Item { id: header; y: Math.round((screen.height - 1500) / 4); width: 750 }
    Item {
        anchors.centerIn: parent
        width: 750; height: 1500

        Item { id: board; objectName: "board"; width: 750; height: 1500 }
        Item { objectName: "playerParent"; anchors.fill: parent }
    }
    Plate {
        x: 16; y: screen.height - height - 18
        width: 718; height: 184

        HudLabel { objectName: "putText"; x: 28; y: 22; width: 340; height: 44; size: 30; shrink: true; color: Theme.gold }
        Amount {
            anchors { right: parent.right; rightMargin: 28 }
            y: 24; maxWidth: 310
            textName: "stoneNumText"; color: Theme.cream
        }
        HudLabel { x: 28; y: 86; height: 72; color: Theme.mist; text: "灵石档位" }
        DropDown { objectName: "Dropdown"; x: 146; y: 86; width: 230 }
        Button { id: join; x: 410; y: 80; width: 286; height: 88; tone: "red"; text: "投入灵石" }
    }
    Item {
        anchors.centerIn: parent

        Skeleton { id: killer; objectName: "killerComing"; animation: "idle"; visible: false }
    }
    Rectangle { id: flash; objectName: "flash"; anchors.fill: gloom; opacity: 0 }
    GameResultPage { id: result; objectName: "ResultPage"; anchors.fill: gloom; visible: false }
    Title { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 10 }
    RoundButton { objectName: "closeBtn"; x: 20; y: 16 }
    IconButton { objectName: "recordBtn"; x: 648; y: 10; width: 84; icon: "record"; text: "记录" }

    Template {
        objectName: "flyPlayer"

        Picture { width: 180; height: 150; source: "Image/games/flyer" }
    }
    Template {
        objectName: "roleUI"

        RoleUI { size: screen.avatarScale }
    }
}
