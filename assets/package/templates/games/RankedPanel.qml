import QtQuick
import Kit

FullScreen {
    id: hall

    component Board: BareButton {
        property alias text: caption.text

        width: 320; height: 260

        HudLabel { id: caption; x: 45; y: 196; width: 230; height: 54; size: 34; centred: true; color: Theme.gold }
    }

    objectName: "RankedPanel"
    scene: "paihangbang"; sceneName: "paihangbang"

    Item {
        x: 45; y: Math.round((hall.height - 1500) * 0.45) + 524
        width: 660; height: 800

        Board { objectName: "powerBtn"; source: "Image/games/boardPower"; text: "战力榜" }
        Board { objectName: "recruitBtn"; x: 340; source: "Image/games/boardRecruit"; text: "招募榜" }
        Board { objectName: "flyBtn"; y: 270; source: "Image/games/boardFly"; text: "渡劫飞仙榜" }
        Board { objectName: "godBtn"; x: 340; y: 270; source: "Image/games/boardGod"; text: "神尊护体榜" }
        Board { objectName: "drawBtn"; x: 170; y: 540; source: "Image/games/boardDraw"; text: "仙缘抽签榜" }
    }
}
