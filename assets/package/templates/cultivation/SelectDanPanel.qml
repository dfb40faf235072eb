pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SelectDanPanel"
    title: "选择丹方"
    sheetHeight: 1060

    List { id: list; width: parent.width; height: parent.height - 98 }
    Button { objectName: "dropBtn"; x: 40; y: parent.height - 82; tone: "blue"; text: "掉落记录" }
    Button { objectName: "marketBtn"; x: 320; y: parent.height - 82; tone: "gold"; text: "前往交易" }

    Template {
        objectName: "RefiningDanInfo"

        Widget {
            width: list.cellWidth; height: tiles.y + Math.max(124, tiles.height) + 16

            Card { anchors.fill: parent }
            Picture { objectName: "danImage"; x: 14; y: 8; width: 128; height: 128 }
            Label { objectName: "danNameText"; x: 152; y: 16; width: 240; height: 46; size: 34; bold: true }
            Picture { x: 432; y: 20; width: 38; height: 38; source: "Image/icon/hourglass" }
            Label {
                objectName: "timeText"
                x: 468; y: 20; width: 50; height: 38; bold: true; shrink: true
                horizontalAlignment: Text.AlignRight
            }
            Label { x: 520; y: 20; height: 38; size: 23; color: Theme.faintInk; text: "秒/颗" }
            Paragraph {
                objectName: "danResultText"
                x: 152; y: 68; width: 428; size: 23
                color: Theme.faintInk; elide: Text.ElideRight; lineHeight: 1.1; maximumLineCount: 2
            }
            Rectangle { x: 22; y: 138; width: parent.width - 44; height: 2; color: Theme.rule }
            Grid { id: tiles; objectName: "content"; x: 20; y: 150; columns: 3; spacing: 6 }
            Amount {
                anchors.horizontalCenter: refine.horizontalCenter
                y: 152; maxWidth: 180
                iconName: "NeedCoinImage"; textName: "needCoinNumText"
            }
            Button { id: refine; objectName: "refiningBtn"; x: 414; y: 198; width: 168; height: 72; text: "炼制" }
            Template {
                objectName: "needMaterialsImage"

                MaterialTile { width: 116 }
            }
        }
    }
}
