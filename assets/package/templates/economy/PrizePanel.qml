pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

FullScreen {
    id: lottery

    component Offer: Item {
        property string key
        property alias tone: button.tone
        property alias text: button.text

        width: 290; height: 150

        Plate { x: 45; width: 200; height: 54 }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7; maxWidth: 180
            textName: parent.key + "NumberText"; color: Theme.cream
        }
        Button { id: button; objectName: parent.key + "Btn"; y: 58; width: parent.width; height: 92; size: 36 }
    }

    objectName: "PrizePanel"
    scene: "tanbao"; sceneName: "tanbao"

    RoundButton { objectName: "closeBtn"; x: 16; y: 8 }
    BalanceButton { objectName: "copperBtn"; textName: "copperText"; x: 290; coin: "Image/Common/coin_1" }
    BalanceButton { objectName: "stoneBtn"; textName: "stoneText"; x: 520; coin: "Image/Common/coin_2" }
    IconButton { objectName: "recordBtn"; x: 636; y: board.y - 124; icon: "record"; text: "记录" }
    Plate {
        id: board
        x: 30; y: Math.round((lottery.height - 1500) * 0.7) + 780
        width: 690; height: 510

        Title { anchors.horizontalCenter: parent.horizontalCenter; y: -52; scale: 0.85; text: "仙宫探宝" }
        List {
            id: list
            anchors { fill: parent; margins: 24; topMargin: 54; bottomMargin: 14 }
            contentName: "content"; columns: 4
            emptyText: "宝物筹备中"; emptyColor: Theme.mist
        }
    }
    Row {
        x: 60; y: board.y + board.height + 20
        spacing: 50

        Offer { key: "one"; tone: "jade"; text: "探宝一次" }
        Offer { key: "all"; tone: "red"; text: "连续探宝" }
    }
    Template {
        objectName: "tileTemplate"

        PrizeTile { width: list.cellWidth; frameSize: 102; nameSize: 23; nameColor: Theme.cream }
    }
}
