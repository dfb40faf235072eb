pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SelectNumPanel"
    title: "炼制数量"
    sheetHeight: 830

    ItemFrame { objectName: "danBgImage"; iconName: "danImage"; x: 225; y: 10; width: 150 }
    Label { objectName: "danNameText"; y: 164; width: parent.width; height: 52; size: 38; bold: true; centred: true }
    Stepper { objectName: "InputComponent"; x: 70; y: 230 }

    SectionTitle { y: 322; text: "所需材料（份）" }
    Card {
        y: 374; width: parent.width; height: 274

        Flickable {
            x: 20; y: 18; width: 560; height: 156
            clip: true
            contentWidth: tiles.width
            interactive: tiles.width > width

            Row { id: tiles; objectName: "needMaterials"; x: Math.max(0, (560 - width) / 2); spacing: 24 }
        }
        Label { x: 28; y: 186; height: 62; size: 24; color: Theme.faintInk; text: "材料不足？" }
        Button { objectName: "dtBtn"; x: 164; y: 186; width: 200; height: 68; tone: "blue"; text: "洞天历练" }
        Button { objectName: "markBtn"; x: 378; y: 186; width: 200; height: 68; tone: "gold"; text: "前往交易" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 668; spacing: 10

        Label { height: 48; size: 28; text: "炼制费用" }
        Amount { size: 34; maxWidth: 400; iconName: "coinImg"; textName: "needCoinNumText" }
    }
    Button { objectName: "sureBtn"; x: 150; y: 734; width: 300; height: 88; text: "开始炼制" }

    Template {
        objectName: "needMaterialsImage"

        MaterialTile { width: 140 }
    }
}
