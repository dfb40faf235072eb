import QtQuick
import Ombrel

// For Slider. Code may also bind the fill as an Image, by `fillName`, with `share` left at 1.
Picture {
    id: bar

    property real share: 0
    // jade, red, blue or gold
    property string tone: "jade"
    property alias fillName: filling.objectName
    readonly property Item fillImage: filling

    width: 300; height: 32
    source: "Image/kit/track"
    border: 15

    Picture {
        id: filling
        anchors { fill: parent; margins: 3 }
        source: "Image/kit/fill_" + bar.tone
        border: 11
        fill: bar.share
    }
}
