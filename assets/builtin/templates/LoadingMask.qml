import QtQuick
import Kit

Item {
    objectName: "LoadingMask"
    anchors.fill: parent

    Rectangle {
        id: mask
        objectName: "loadingSpinner"
        anchors.fill: parent
        visible: false
        color: "#60060F15"

        Blocker {}
        Picture {
            anchors.centerIn: parent
            source: "Image/kit/spinner"

            RotationAnimation on rotation {
                from: 0; to: 360; duration: 1100
                loops: Animation.Infinite
                running: mask.visible && mask.opacity > 0
            }
        }
    }
}
