pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "PetTypeMapPanel"
    title: "灵兽图鉴"
    sheetHeight: 1010

    List { id: list; anchors.fill: parent; columns: 2 }
    Template {
        objectName: "PetCard"

        Widget {
            width: list.cellWidth; height: 330

            Card { anchors.fill: parent }
            Picture { x: 8; y: 8; width: parent.width - 16; height: 172; source: "Image/pet/vista"; border: 26 }
            Picture { objectName: "petImg"; x: 74; y: 22; width: 148; height: 148 }
            ActivationTag { objectName: "activeImg"; x: 188; y: 194 }
            ActivationTag { objectName: "noActiveImg"; x: 188; y: 194; lit: false }
            PetName { objectName: "propertyTip"; x: 16; y: 187; width: 168; showsLevel: false }
            Label { objectName: "maxLevText"; x: 20; y: 238; width: 256; size: 24; color: Theme.faintInk }
            Label { x: 20; y: 274; height: 40; size: 24; color: Theme.faintInk; text: "拥有：" }
            Amount { iconName: "coinImg"; textName: "coinNumText"; x: 88; y: 274; maxWidth: 194 }
        }
    }
}
