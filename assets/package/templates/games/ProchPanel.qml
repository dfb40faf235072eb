import QtQuick
import Kit

FullScreen {
    id: hub

    component Entry: BareButton {
        id: entry

        property alias title: title.text
        property alias motto: motto.text
        property alias action: action.text
        // gold while open, dark while it is yet to come
        property string tone: "gold"

        HudLabel { id: title; x: 38; y: 44; size: 54; color: Theme.gold }
        HudLabel { id: motto; x: 40; y: 120; size: 24; bold: false; color: Theme.mist }
        Picture {
            x: 38; y: 174; width: 180; height: 72
            source: "Image/kit/button_" + entry.tone
            border: 40

            HudLabel { id: action; anchors { fill: parent; bottomMargin: 5 } centred: true; styleColor: "#70201008" }
        }
    }

    objectName: "ProchPanel"
    scene: "xyxbeijing"; sceneName: "xyxbeijing"

    RoundButton { objectName: "closeBtn"; x: 20; y: 20 }
    Title { anchors.horizontalCenter: parent.horizontalCenter; y: entries.y - height - 10; text: "仙域秘境" }
    Column {
        id: entries
        x: 45; y: Math.round((hub.height - 1500) * 0.65) + 462
        spacing: 8

        Entry {
            objectName: "flyBtn"
            source: "Image/games/entryFly"
            title: "渡劫飞仙"; motto: "五岛择一，避过天雷"; action: "进入"
        }
        Entry {
            objectName: "godBtn"
            source: "Image/games/entryGod"
            title: "神尊护体"; motto: "九境藏身，躲开妖道"; action: "进入"
        }
        Entry {
            objectName: "drawBtn"
            source: "Image/games/entryDraw"
            title: "仙缘抽签"; motto: "天机未至，静候仙缘"; action: "即将开启"; tone: "dark"
        }
    }
}
