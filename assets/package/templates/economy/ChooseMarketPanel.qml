import QtQuick
import Kit

FullScreen {
    objectName: "ChooseMarketPanel"
    scene: "jiaoyi"; sceneAnimation: "1_daiji"

    RoundButton { objectName: "closeBtn"; x: 16; y: 12 }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 170 }
        width: 750; height: 680

        Title { anchors.horizontalCenter: parent.horizontalCenter; text: "坊市" }
        MarketDoor {
            objectName: "buyBtn"
            x: 36; y: 140
            source: "Image/market/want"
            text: "求购市场"; hint: "出售物品，换取灵石"
        }
        MarketDoor {
            objectName: "sellBtn"
            x: 394; y: 140
            source: "Image/market/consign"
            text: "寄售市场"; hint: "花费灵石，选购珍宝"
        }
    }
}
