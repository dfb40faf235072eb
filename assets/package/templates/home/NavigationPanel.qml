pragma ComponentBehavior: Bound
import QtQuick
import Kit

Item {
    objectName: "NavigationPanel"
    anchors.fill: parent

    component Place: BareButton {
        id: place

        property string key
        property string icon
        property int iconSize: 76
        property alias text: caption.text

        objectName: key + "Btn"
        width: 102; height: Theme.navigationHeight

        Picture {
            id: marker
            objectName: place.key + "ChooseImg"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            source: "Image/main/tabGlow"
        }
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
            width: place.iconSize; height: width
            source: "Image/icon/" + place.icon
        }
        HudLabel {
            id: caption
            y: 94; width: parent.width
            size: 26; centred: true
            color: marker.visible ? Theme.gold : Theme.mist
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 750

        BalanceButton { objectName: "copperBtn"; textName: "copperText"; x: 290; coin: "Image/Common/coin_1" }
        BalanceButton { objectName: "stoneBtn"; textName: "stoneText"; x: 520; coin: "Image/Common/coin_2" }
    }
    Picture {
        anchors.bottom: parent.bottom
        width: parent.width; height: Theme.navigationHeight
        source: "Image/main/navigationBand"
        mode: Picture.Stretch

        Blocker {}
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -26; source: "Image/main/navigationCrest" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Place { key: "ls"; icon: "pet"; text: "灵兽" }
            Place { key: "ld"; icon: "alchemy"; text: "炼丹" }
            Place { key: "phb"; icon: "rank"; text: "排行" }
            Place { key: "dt"; icon: "home"; text: "洞天"; width: 126; iconSize: 104 }
            Place { key: "jys"; icon: "market"; text: "交易" }
            Place { key: "gh"; icon: "guild"; text: "公会" }
            Place { key: "bb"; icon: "bag"; text: "背包" }
        }
    }
}
