import QtQuick
import Kit

// A room's name, and below it the pot that `RoomUI` fills.
Item {
    id: sign

    required property string name

    width: 150; height: 90

    Picture { width: 150; height: 56; source: "Image/Common/" + sign.name }
    Widget {
        objectName: "roomWalletList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54; width: Math.max(96, pot.width + 24); height: 36

        Picture { anchors.fill: parent; source: "Image/kit/track"; border: 15 }
        Amount {
            id: pot
            anchors.centerIn: parent
            textName: "roomCountText"; text: "0"
            size: 23; maxWidth: 190; color: Theme.gold
        }
    }
}
