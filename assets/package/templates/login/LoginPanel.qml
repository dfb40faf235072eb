pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

FullScreen {
    objectName: "LoginPanel"
    scene: "login"
    sceneAnimation: "idle"

    component Link: BareButton {
        property alias text: caption.text

        width: 164; height: 72

        HudLabel { id: caption; anchors.fill: parent; centred: true; color: Theme.gold }
    }

    Picture { x: 95; y: parent.height / 2 - 520; source: "Image/login/logo" }
    BareButton {
        id: login
        objectName: "loginBtn"
        x: 155; y: parent.height - 380
        width: 440; height: 108
        source: "Image/kit/button_jade"
        border: 40

        Picture { x: 76; y: 14; width: 74; height: 74; source: "Image/icon/wechat" }
        HudLabel { x: 166; height: login.height - 6; size: 44; styleColor: "#70201008"; text: "微信登录" }
    }
    Plate { x: 45; y: parent.height - 236; width: 660; height: 80 }
    Row {
        x: 62; y: parent.height - 232

        BareButton {
            objectName: "chooseBtn"
            width: 262; height: 72

            Picture { x: 12; y: 14; width: 44; height: 44; source: "Image/kit/well"; border: 16 }
            Picture { objectName: "chooseImg"; x: 8; y: 2; width: 60; height: 60; visible: false; source: "Image/icon/tick" }
            HudLabel { x: 74; height: 72; text: "我已阅读并同意" }
        }
        Link { objectName: "userBtn"; text: "《用户协议》" }
        HudLabel { height: 72; text: "和" }
        Link { objectName: "privacyBtn"; text: "《隐私政策》" }
    }
    HealthAdvice {}
}
