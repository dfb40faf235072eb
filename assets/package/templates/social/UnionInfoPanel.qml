pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "UnionInfoPanel"
    title: "公会详情"
    sheetHeight: 1000

    MemberCard {
        objectName: "unionPresident"

        Picture { x: 486; y: 6; width: 72; height: 72; source: "Image/icon/crown" }
        Label { x: 472; y: 70; width: 100; size: 25; bold: true; centred: true; color: Theme.cinnabar; text: "会长" }
    }
    Picture { x: 6; y: 186; width: 48; height: 48; source: "Image/icon/friends" }
    Label { x: 62; y: 186; height: 48; size: 28; bold: true; color: Theme.jade; text: "公会成员" }
    Label {
        objectName: "personNumText"
        x: 290; y: 186; width: 300; height: 48
        color: Theme.faintInk
        horizontalAlignment: Text.AlignRight
    }
    List { anchors { fill: parent; topMargin: 242; bottomMargin: add.visible ? 98 : 0 } emptyText: "暂无成员" }
    Template { objectName: "unionMemberInfo"; MemberCard {} }
    ButtonPair {
        Button { objectName: "addBtn"; visible: false; tone: "blue"; text: "添加记录" }
        Button { id: add; objectName: "applyBtn"; visible: false; text: "添加成员" }
    }
}
