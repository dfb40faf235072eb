import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "AccountNumberPanel"
    title: "账号登录"
    sheetHeight: 370

    Picture { x: 240; y: 10; width: 120; height: 120; source: "Image/icon/niceId" }
    Input { objectName: "nameInput"; x: 60; y: 156; width: 480; height: 80; centred: true; placeholder: "请输入账号ID" }
    Button { objectName: "thinkBtn"; x: 180; y: 276; text: "登录" }
}
