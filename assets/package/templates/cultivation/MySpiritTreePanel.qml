pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

FullScreen {
    id: screen

    objectName: "MySpiritTreePanel"
    scene: "lingshu"
    sceneName: "lingshu"

    Scenery {
        scale: Math.max(screen.width / width, screen.height / height)

        Item { objectName: "posList"; x: 375; y: 500 }
        Item { objectName: "posList"; x: 235; y: 440 }
        Item { objectName: "posList"; x: 485; y: 610 }
        Item { objectName: "posList"; x: 515; y: 440 }
        Item { objectName: "posList"; x: 195; y: 760 }
        Item { objectName: "posList"; x: 620; y: 560 }
        Item { objectName: "posList"; x: 130; y: 560 }
        Item { objectName: "posList"; x: 375; y: 350 }
        Item { objectName: "posList"; x: 270; y: 610 }
        Item { objectName: "posList"; x: 560; y: 760 }
    }
    Item { objectName: "FruitParent"; anchors.fill: parent }
    Template {
        objectName: "fruitTemplate"

        Widget {
            width: 112; height: 112

            Item {
                id: stalk

                property bool sways: false

                objectName: "animator"
                anchors.fill: parent
                transformOrigin: Item.Top

                SequentialAnimation on rotation {
                    running: stalk.visible && stalk.sways
                    loops: Animation.Infinite

                    NumberAnimation { to: 7; duration: 1100; easing.type: Easing.InOutSine }
                    NumberAnimation { to: -7; duration: 1100; easing.type: Easing.InOutSine }
                }
                BareButton { objectName: "actionBtn"; anchors.fill: parent; source: "Image/tree/fruit" }
            }
        }
    }

    RoundButton { objectName: "closeBtn"; x: 20; y: 32 }
    Title { y: 24; anchors.horizontalCenter: parent.horizontalCenter; text: "我的灵树" }
    IconButton { objectName: "infoBtn"; x: 634; y: 24; icon: "rules"; text: "规则" }
    IconButton { objectName: "contributionListBtn"; x: 634; y: 150; icon: "friends"; text: "贡献" }

    Plate {
        x: 24; y: parent.height - 290; width: 702; height: 128

        Row {
            x: 15; y: 24

            Figure { width: 224; caption: "今日灵力"; textName: "dayText" }
            Figure { width: 224; caption: "累计灵力"; textName: "totalText" }
            Figure { width: 224; caption: "当前灵气"; textName: "auraNumText" }
        }
    }
    Plate {
        x: 24; y: parent.height - 148; width: 350; height: 104

        Picture { x: 12; y: 4; source: "Image/tree/fruit" }
        Figure { x: 110; y: 14; width: 210; caption: "成熟灵果"; textName: "fruitNumText" }
    }
    Button {
        objectName: "getFruitBtn"
        x: 400; y: parent.height - 138; width: 326; height: 88; tone: "gold"; text: "一键收取"
    }
}
