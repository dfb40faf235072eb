import QtQuick
import Ombrel
import Kit

// A QQ or WeChat account, with the button that copies it.
Item {
    id: line

    // qq or wechat
    property string service
    property alias textName: account.objectName
    property alias buttonName: copy.objectName

    width: 280; height: 64

    Picture { y: 12; width: 40; height: 40; source: "Image/icon/" + line.service }
    Label { id: account; x: 46; width: line.width - 110; height: 64; size: 24; color: Theme.faintInk }
    BareButton {
        id: copy
        x: line.width - 64; width: 64; height: 64

        Picture { x: 12; y: 12; width: 40; height: 40; source: "Image/icon/copy" }
    }
}
