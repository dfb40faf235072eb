pragma Singleton
import QtQuick

QtObject {
    readonly property string font: "LXGW WenKai"

    // On paper.
    readonly property color ink: "#3A2415"
    readonly property color faintInk: "#7A6545"
    readonly property color cinnabar: "#A8321F"
    readonly property color jade: "#1F7560"
    readonly property color rule: "#D8C08A"

    // On scenes and dark plates.
    readonly property color cream: "#FFF6DF"
    readonly property color gold: "#FBE3A0"
    readonly property color mist: "#BFE8DC"
    readonly property color night: "#0B1A24"

    // What the navigation bar covers on the screens behind it.
    readonly property int topBarHeight: 72
    readonly property int navigationHeight: 140
}
