pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "SkillInfoPanel"
    title: "技能总览"
    sheetHeight: 1100

    List { id: list; width: parent.width; height: 720 }
    SectionTitle { y: 730; text: "全部掉落" }
    List { objectName: "GoodsScroll"; contentName: "GoodsContent"; x: 9; y: 782; width: 582; height: 318; columns: 4 }

    Template {
        objectName: "rowTemplate"

        Widget {
            width: list.cellWidth; height: tiles.y + tiles.height + 14

            Card { anchors.fill: parent }
            SkillHeading { x: 18; y: 14; width: 560 }
            Label {
                objectName: "timesText"
                x: 340; y: 76; width: 238; height: 34; size: 24; shrink: true
                color: Theme.faintInk
                horizontalAlignment: Text.AlignRight
            }
            Rectangle { x: 22; y: 130; width: parent.width - 44; height: 2; color: Theme.rule }
            Grid { id: tiles; objectName: "content"; x: 24; y: 142; columns: 4 }
            Template {
                objectName: "tileTemplate"

                DropTile {}
            }
        }
    }
    Template {
        objectName: "goodsTemplate"

        DropTile {}
    }
}
