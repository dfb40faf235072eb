import QtQuick
import Ombrel

// A balance at the top of the screen. Code binds its number by `textName`.
BareButton {
    property alias coin: coin.source
    property alias textName: amount.objectName

    y: 4; width: 226; height: 64

    Plate { x: 14; y: 8; width: parent.width - 14; height: 48 }
    Picture { id: coin; y: 3; width: 58; height: 58 }
    Label {
        id: amount
        x: 54; width: parent.width - 58; height: parent.height
        size: 27; centred: true; shrink: true
        color: Theme.cream
    }
}
