pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "realNamePanel"
    title: "实名认证"
    sheetHeight: 810

    component Field: Input {
        property alias caption: label.text

        x: 148
        width: 448; height: 76

        Label { id: label; x: -140; width: 130; height: 76; size: 29; bold: true }
    }

    Card {
        width: 600; height: 124

        Picture { x: 20; y: 16; width: 88; height: 88; source: "Image/icon/edit" }
        Paragraph {
            x: 126; y: 26; width: 456
            size: 25; color: Theme.faintInk
            text: "踏入仙途之前，请先完成实名认证。\n所填信息仅用于认证与寄送奖品。"
        }
    }
    Field { objectName: "nameInput"; y: 144; caption: "真实姓名"; placeholder: "请输入真实姓名" }
    Field { objectName: "numberIDInput"; y: 236; caption: "身份证号"; placeholder: "请输入身份证号码" }
    Field { objectName: "phoneNumInput"; y: 328; caption: "手机号码"; placeholder: "请输入手机号码"; numeric: true }
    Field { objectName: "authCodeInput"; y: 420; width: 246; caption: "验证码"; placeholder: "短信验证码"; numeric: true }
    Button {
        objectName: "getBtn"
        x: 402; y: 422; width: 196; height: 74
        tone: "gold"; text: "获取验证码"
        labelName: "getTimeText"
    }
    Field { objectName: "inviteInput"; y: 512; caption: "邀请码"; placeholder: "请输入邀请人的ID"; numeric: true }
    Field { objectName: "siteInput"; y: 604; caption: "收货地址"; placeholder: "请输入收货地址" }
    Button { objectName: "thinkBtn"; x: 150; y: 716; width: 300; height: 88; text: "提交认证" }
}
