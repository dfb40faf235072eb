pragma ComponentBehavior: Bound
import QtQuick
import Kit

RoomGameScreen {
    id: game

    readonly property var names: ["显形境", "分神境", "夺舍境", "不灭境", "永恒境", "渡劫境", "世界境", "夜游境", "移物境"]

    // The realms are drawn in layers, so that no realm covers another's players or shield.
    component OnRealm: Item {
        required property int index
        property point offset

        x: 18 + index % 3 * 242 + offset.x; y: 364 + Math.floor(index / 3) * 306 + offset.y
    }
    component Caption: HudLabel { size: 23; bold: false; color: Theme.mist }

    objectName: "GodBodyPanel"
    scene: "realmSky"; killer: "demonLord"
    title: "神尊护体"; joinName: "joinBtn"; struckCaption: "本期妖道侵入"
    roomCount: 9; avatarScale: 0.72
    gloomColor: "#781C0410"; flashColor: "#B4FFD8E8"

    header: Plate {
        x: 16; y: 126; width: 718; height: 214

        Caption { x: 26; y: 16; width: 230; centred: true; text: "本期奖池" }
        Amount {
            x: 141 - width / 2; y: 52
            textName: "nowRewardText"; size: 34; maxWidth: 250; color: Theme.gold
        }
        Picture {
            x: 299; y: 6; width: 120; height: 120
            source: "Image/kit/disc_dark"

            Item {
                id: countdown
                anchors { fill: parent; margins: 14; bottomMargin: 18 }

                Countdown { size: 60 }
            }
            HudLabel { anchors.fill: countdown; visible: !countdown.visible; size: 32; centred: true; color: "#FF9C86"; text: "截止" }
        }
        Caption { x: 464; y: 20; height: 40; text: "期数" }
        HudLabel { objectName: "volumeText"; x: 528; y: 20; width: 170; height: 40; size: 30; shrink: true }
        Caption { x: 464; y: 66; height: 40; text: "人数" }
        HudLabel { objectName: "nowPersonNumText"; x: 528; y: 66; width: 170; height: 40; size: 30; shrink: true }
        Rectangle { x: 26; y: 130; width: 666; height: 2; color: "#60B8924A" }
        Caption { x: 30; y: 136; height: 68; text: "上期妖道侵入" }
        HudLabel {
            objectName: "failRoomNameText"
            x: 190; y: 136; width: 504; height: 68
            size: 25; maximumLineCount: 2; color: "#FF9C86"
        }
    }

    Repeater {
        model: game.roomCount

        OnRealm {
            id: realm

            Tappable {
                id: button
                objectName: "roomBtnList"
                source: "Image/games/realm_" + (realm.index + 1)
                tint: pressed && interactable ? "#D0D0D0" : "white"

                Picture {
                    objectName: "chosenMark"
                    y: 110; width: 230; height: 101
                    source: "Image/games/chosen"
                    visible: button.chosen
                }
            }
            RoomSign { x: 40; y: 192; name: game.names[realm.index] }
        }
    }
    Item {
        anchors.fill: parent

        Repeater {
            model: game.roomCount

            OnRealm { objectName: "roomRoleParentList"; offset: Qt.point(20, 151); width: 190; height: 64 }
        }
    }
    Repeater {
        model: game.roomCount

        OnRealm {
            objectName: "baohuzhaoList"
            offset: Qt.point(0, -44)
            visible: false

            Skeleton { objectName: "shenzun"; source: "shenzun" }
            Skeleton { objectName: "yaodao"; source: "yaodao" }
        }
    }
    Skeleton { objectName: "shandian"; y: 140; source: "realmLightning"; visible: false }
    Picture { objectName: "busibumie"; anchors.centerIn: parent; source: "Image/games/busibumie"; visible: false }
}
