import QtQuick
import Kit

// An item between clouds, over its name.
Item {
    id: showcase

    property alias frameName: frame.objectName
    property alias iconName: frame.iconName
    property alias titleName: title.objectName

    width: parent.width; height: 236

    Picture { anchors.centerIn: frame; source: "Image/market/showcase" }
    ItemFrame { id: frame; objectName: "bgImg"; iconName: "img"; x: (showcase.width - width) / 2; y: 18; width: 152 }
    Label { id: title; objectName: "nameText"; y: 184; width: showcase.width; size: 36; bold: true; centred: true }
}
