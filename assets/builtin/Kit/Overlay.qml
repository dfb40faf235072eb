import QtQuick

// A pop-up without a frame: the dimmed backdrop, and `main` at its centre to hold the children.
Item {
    default property alias content: main.data
    property alias mainHeight: main.height
    property alias backdrop: backdrop

    anchors.fill: parent

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "#B4060F15"

        Blocker {}
    }
    Item {
        id: main
        objectName: "main"
        anchors.centerIn: parent
        width: 730
        height: 900

        Blocker {}
    }
}
