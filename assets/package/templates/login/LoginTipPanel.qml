import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "LoginTipPanel"
    title: "登录提示"
    sheetHeight: 370

    Picture { x: 240; y: 10; width: 120; height: 120; source: "Image/icon/rules" }
    Paragraph {
        objectName: "contentText"
        y: 156; width: 600
        size: 30; centred: true
        text: "登录之前，请先阅读并同意\n《用户协议》和《隐私政策》"
    }
    Button { objectName: "enterBtn"; x: 180; y: 276; text: "确定" }
}
