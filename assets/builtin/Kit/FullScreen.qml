import QtQuick
import Ombrel

// A full screen. Its children lie on a 750 wide column as high as the window, 1500 or more: anchor them to its top,
// its bottom or its centre.
Item {
    id: screen

    default property alias content: column.data
    // The skeleton behind everything, the name that code knows it by, and the animation that it plays by itself.
    property alias scene: skeleton.source
    property alias sceneName: skeleton.objectName
    property alias sceneAnimation: skeleton.animation

    anchors.fill: parent

    Blocker {}
    Scenery {
        Skeleton { id: skeleton; anchors.fill: parent }
    }
    Item {
        id: column
        objectName: "main"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 750
        height: screen.height
    }
}
