import QtQuick
import Ombrel
import Kit

Item {
    objectName: "LoadingPanel"
    anchors.fill: parent

    FullScreen {
        scene: "boot"
        sceneAnimation: "idle"

        Picture { x: 95; y: parent.height / 2 - 520; source: "Image/login/logo" }
        HudLabel { y: bar.y - 52; width: 750; size: 30; centred: true; color: Theme.gold; text: "云开雾散，仙门将启" }
        Bar {
            id: bar
            x: 75; y: parent.height - 200
            width: 600; height: 38
            fillName: "progressImg"

            HudLabel {
                anchors.fill: parent
                size: 24; centred: true
                text: Math.floor((bar.fillImage as Picture).fill * 100) + "%"
            }
        }
        HealthAdvice {}
    }
    UpdateOffer {
        objectName: "updatePage"

        Button { objectName: "enterBtn"; x: 150; y: 422; width: 300; height: 88; text: "立即更新" }
    }
}
