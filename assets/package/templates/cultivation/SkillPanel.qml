pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SkillPanel"
    title: "技能修习"
    sheetHeight: 610

    Card {
        y: 8; width: parent.width; height: 196

        SkillHeading { x: 26; y: 22; width: 546; height: 148 }
    }
    SectionTitle { y: 220; text: "可能掉落" }
    List { x: 9; y: 278; width: 582; height: 156; columns: 4 }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 446; spacing: 10
        opacity: highest.visible ? 0 : 1

        Label { height: 48; size: 28; text: "修习费用" }
        Amount { size: 34; maxWidth: 400; iconName: "coinImg"; textName: "stoneNumText" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "actions"
        y: 518; spacing: 40

        Button { objectName: "openBtn"; tone: "blue" }
        Button { objectName: "learnBtn" }
        Button { objectName: "unlockBtn"; interactable: false; text: "等级不足" }
        Button { id: highest; objectName: "maxLevelBtn"; interactable: false; text: "已满级" }
    }

    Template {
        objectName: "skillDrop"

        DropTile {}
    }
}
