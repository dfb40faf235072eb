pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

FullScreen {
    id: screen
    objectName: "RefiningDanPanel"
    scene: "alchemyRoom"; sceneAnimation: "idle"

    // The furnace keeps its place on the dais, whatever the window's shape.
    Item {
        anchors.centerIn: parent
        width: screen.width; height: screen.height

        Scenery {
            Skeleton { objectName: "lianzhi"; x: 95; y: 245; width: 560; height: 640; source: "lianzhi" }
        }
    }

    Plate {
        objectName: "refining"
        x: 105; y: Theme.topBarHeight + 40; width: 540; height: 142
        visible: false

        HudLabel { objectName: "danNumText"; x: 36; y: 22; width: 290; height: 48; size: 34; shrink: true; color: Theme.gold }
        HudLabel {
            objectName: "refiningTimeText"
            x: 334; y: 22; width: 170; height: 48; size: 32; shrink: true
            horizontalAlignment: Text.AlignRight
        }
        HudLabel {
            x: 334; y: 22; width: 170; height: 48; size: 30
            visible: collect.visible
            horizontalAlignment: Text.AlignRight
            color: Theme.mist; text: "丹已炼成"
        }
        Widget {
            objectName: "Property"
            x: 32; y: 80; width: 476; height: 34

            Bar { objectName: "slider"; anchors.fill: parent; tone: "gold" }
            Skeleton { objectName: "jindutiao"; anchors.centerIn: parent; width: 364; height: 34; source: "jindutiao" }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: scroll.top; bottomMargin: -6 }
        spacing: 20

        Button {
            objectName: "refiningDanBtn"
            width: 290; height: 92; tone: collect.visible ? "gold" : "red"

            Caption { objectName: "refinImg"; icon: "alchemy"; text: "炼 制" }
            Caption { objectName: "refiningImg"; visible: false; icon: "hourglass"; text: "炼制中" }
            Caption { id: collect; objectName: "getImg"; visible: false; icon: "gift"; text: "领 取" }
        }
        Button { objectName: "speedUpBtn"; width: 200; height: 92; visible: false; size: 36; text: "加 速" }
    }

    Item {
        id: scroll
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.navigationHeight + 8 }
        width: 730; height: 360

        Skeleton { objectName: "huajuan"; anchors.fill: parent; source: "huajuan" }
        Row { objectName: "upDan"; anchors.horizontalCenter: parent.horizontalCenter; y: 48 }
        Row { objectName: "downDan"; anchors.horizontalCenter: parent.horizontalCenter; y: 174 }
    }

    Template {
        objectName: "danBtn"

        Widget {
            width: 120; height: 124

            BareButton {
                objectName: "_danBtn"
                anchors.fill: parent

                ItemFrame { objectName: "danBgImage"; iconName: "danImage"; x: 14; width: 92 }
                Label { objectName: "danNameText"; y: 91; width: parent.width; height: 30; size: 24; bold: true; centred: true }
            }
        }
    }

    component Caption: Row {
        id: caption
        property string icon
        property alias text: words.text
        anchors { centerIn: parent; verticalCenterOffset: -4 }
        spacing: 10

        Picture { width: 56; height: 56; source: "Image/icon/" + caption.icon }
        HudLabel { id: words; height: 56; size: 36; styleColor: "#70201008" }
    }
}
