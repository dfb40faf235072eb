import QtQuick
import Ombrel

// For ImageFrameAnimation: the built-in pictures `series`_0 and on.
Picture {
    property string series
    property int count: 0
    readonly property var frames: Array.from({length: count}, (_, index) => series + "_" + index)
    property real fps: 6
    property bool autoPlay: false
    property bool loop: false
    property bool forward: true

    source: count > 0 ? series + "_0" : ""
}
