pragma ComponentBehavior: Bound
import QtQuick
import Kit

RoomGameScreen {
    id: game

    readonly property var names: ["太古", "大荒", "蓬莱", "极寒", "极阴"]
    readonly property var places: [[24, 356], [406, 356], [215, 658], [24, 960], [406, 960]]

    // The islands are drawn in layers, so that no island covers another's players or lightning.
    component OnIsland: Item {
        required property int index
        required property var modelData

        x: modelData[0]; y: modelData[1]
    }

    objectName: "FlyUpPanel"
    scene: "stormSky"; killer: "thunderGod"
    title: "渡劫飞仙"; joinName: "liveBtn"; struckCaption: "本期雷劫击中"
    roomCount: 5; avatarScale: 0.9
    gloomColor: "#78060818"; flashColor: "#C8E6F0FF"

    header: [
        Marquee { y: 122 },
        Plate {
            x: 16; y: 178; width: 476; height: 108

            HudLabel { objectName: "countText"; y: 10; width: parent.width; size: 25; centred: true; color: Theme.gold }
            Item {
                id: countdown
                y: 42; width: parent.width; height: 56

                Countdown { size: 44 }
            }
            HudLabel { anchors.centerIn: parent; visible: !countdown.visible; size: 38; color: "#D8C8FF"; text: "天劫将至，各安天命" }
        },
        Plate {
            x: 502; y: 178; width: 232; height: 108

            HudLabel { y: 10; width: parent.width; size: 24; bold: false; centred: true; color: Theme.mist; text: "上期雷劫" }
            HudLabel { objectName: "failRoomNameText"; x: 16; y: 46; width: 200; size: 38; centred: true; color: "#FF9C86" }
        }
    ]

    Repeater {
        model: game.places

        OnIsland {
            id: island

            Tappable {
                id: button
                objectName: "roomBtnList"
                source: "Image/games/island_" + (island.index + 1)
                tint: failure.visible ? "#807080" : pressed && interactable ? "#D0D0D0" : "white"

                Picture { objectName: "chosenMark"; y: 54; source: "Image/games/chosen"; visible: button.chosen }
            }
            Skeleton { id: failure; objectName: "shibaiList"; x: -10; y: -86; source: "shibai"; visible: false }
            RoomSign { x: 85; y: 172; name: game.names[island.index] }
        }
    }
    Item {
        anchors.fill: parent

        Repeater {
            model: game.places

            Item {
                required property var modelData

                objectName: "roomRoleParentList"
                x: modelData[0] + 160; y: modelData[1] + 152
            }
        }
    }
    Repeater {
        model: game.places

        OnIsland {
            Skeleton { objectName: "baohuzhaoList"; x: -10; y: -86; source: "baohuzhao"; animation: "idle"; visible: false }
            Skeleton {
                objectName: "baohuzhaoPoSuiList"
                x: -10; y: -86
                source: "baohuzhaoPoSui"; animation: "idle"; loop: false
                visible: false
            }
            Skeleton { objectName: "shandianList"; x: 10; y: -640; source: "shandian"; animation: "idle"; visible: false }
        }
    }
}
