import QtQuick
import Ombrel
import Kit

FullScreen {
    id: screen

    objectName: "PetPanel"
    scene: "changjin"
    sceneName: "changjin"

    Scenery {
        scale: Math.max(screen.width / width, screen.height / height)

        Picture { objectName: "seatImg"; x: 141; y: 780; width: 468; height: 234; source: "Image/pet/seat_1" }
        Item {
            x: 110; y: 418

            Skeleton { objectName: "niu"; source: "niu"; animation: "idle" }
            Skeleton { objectName: "qiling"; source: "qiling"; visible: false }
            Skeleton { objectName: "qinglong"; source: "qinglong"; visible: false }
            Skeleton { objectName: "xuanwu"; source: "xuanwu"; visible: false }
            Skeleton { objectName: "zhuque"; source: "zhuque"; visible: false }
            Skeleton { objectName: "baihu"; source: "baihu"; visible: false }
        }
    }
    RoundButton { objectName: "leftBtn"; x: 14; y: parent.height / 2 - 80 }
    RoundButton {
        objectName: "rightBtn"; x: 656; y: parent.height / 2 - 80
        transform: Scale { origin.x: 40; xScale: -1 }
    }

    Plate {
        x: 84; y: Theme.topBarHeight + 28
        width: 510; height: 128

        PetName { objectName: "PropertyTipShu"; x: 92; y: 12; width: 300; size: 36; color: Theme.gold }
        ActivationTag { x: 94; y: 78; lit: false; visible: activate.visible }
        Item {
            objectName: "isActivity"
            visible: false

            ActivationTag { x: 400; y: 24 }
            Label {
                objectName: "timeText"
                x: 94; y: 78; width: 400; height: 34; size: 24; shrink: true; color: Theme.mist
            }
        }
        Picture { objectName: "petImage"; x: -72; y: -14; width: 152; height: 152; source: "Image/pet/pet_1" }
    }
    Plate {
        x: 16; y: Theme.topBarHeight + 176
        width: 116; height: 262

        IconButton { objectName: "petEquipBtn"; x: 10; y: 10; icon: "seat"; text: "宝座" }
        IconButton { objectName: "petTypeBtn"; x: 10; y: 134; icon: "catalogue"; text: "图鉴" }
    }

    Button {
        objectName: "exeAddBtn"
        x: 235; y: board.y - 90; width: 280
        visible: false
        tone: "gold"

        Picture { x: 72; y: 10; width: 54; height: 54; source: "Image/icon/upgrade" }
        HudLabel { x: 134; height: 74; size: 31; text: "升级" }
    }
    Button {
        id: activate
        objectName: "activeBtn"
        x: 215; y: board.y - 90; width: 320
        visible: false
        tone: "red"

        Row {
            anchors { centerIn: parent; verticalCenterOffset: -3 }
            spacing: 12

            Amount { iconName: "coinImg"; textName: "activeBtnText"; size: 34; maxWidth: 190; color: Theme.cream }
            HudLabel { height: 48; size: 31; text: "激活" }
        }
    }
    Plate {
        id: board
        x: 16; y: parent.height - Theme.navigationHeight - height - 34
        width: 718; height: 240

        Picture {
            x: 34; y: 16
            source: "Image/pet/nest"

            Skeleton { objectName: "dan"; x: 12; y: 6; width: 112; height: 126; source: "dan" }
            Picture { objectName: "eggImg"; source: "Image/pet/eggShade"; radial: true; fill: 0 }
            Picture { x: 12; y: 106; width: 112; height: 34; source: "Image/kit/track"; border: 15 }
            HudLabel { objectName: "countText"; x: 20; y: 106; width: 96; height: 34; centred: true; shrink: true }
        }
        Button { objectName: "GetEggBtn"; x: 24; y: 160; width: 156; height: 68; interactable: false; text: "领取" }
        Rectangle { x: 198; y: 24; width: 2; height: 192; color: "#40E2B95C" }
        Row {
            x: 212; y: 24

            Figure { width: 162; caption: "产蛋间隔"; textName: "speedText" }
            Figure { width: 162; caption: "每次产出"; textName: "eggNumText" }
            Figure { width: 162; caption: "消耗饱腹"; textName: "fullDropText" }
        }
        Rectangle { x: 222; y: 118; width: 472; height: 2; color: "#40E2B95C" }
        Widget {
            objectName: "Property"
            x: 224; y: 132; width: 474; height: 92
            visible: false

            Picture { width: 42; height: 42; source: "Image/icon/feed" }
            Label { objectName: "titleText"; x: 48; height: 42; size: 25; color: Theme.mist }
            Bar {
                objectName: "slider"
                y: 48; width: 316; height: 34
                tone: "red"

                Skeleton { objectName: "jindutiao"; x: 8; y: 3; source: "jindutiao" }
                HudLabel { objectName: "numText"; anchors.fill: parent; size: 23; centred: true; shrink: true }
            }
            Button { objectName: "actionBtn"; x: 330; y: 28; width: 144; height: 68; text: "喂养" }
        }
    }
}
