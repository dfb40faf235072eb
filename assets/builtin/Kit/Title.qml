import QtQuick
import Ombrel

// The plaque with `titleText`.
Picture {
    property alias text: label.text
    property alias textName: label.objectName

    source: "Image/kit/plaque"

    Label {
        id: label
        objectName: "titleText"
        x: 122; y: 14; width: 276; height: 68
        size: 40; bold: true; centred: true; shrink: true
        color: Theme.gold
    }
}
