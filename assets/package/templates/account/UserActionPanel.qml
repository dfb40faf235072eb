pragma ComponentBehavior: Bound
import QtQuick
import Kit

PopUp {
    objectName: "UserActionPanel"
    title: "账号设置"
    sheetHeight: rows.height

    // An input that is a form by itself, with its picture beside it.
    component LoneInput: Input {
        property alias icon: medallion.icon

        x: 112; width: 476; height: 84

        Medallion { id: medallion; x: -104; y: -4; width: 92 }
    }

    component FormRow: Card {
        property alias icon: medallion.icon
        property alias text: caption.text

        width: 600; height: 150

        Medallion { id: medallion; x: 18; y: (parent.height - height) / 2 - 2 }
        Label { id: caption; x: 112; y: 12; height: 40; bold: true }
    }

    component RowInput: Input { x: 108; y: 56; width: 472 }

    component SwitchRow: Card {
        property alias icon: medallion.icon
        property alias text: caption.text
        property alias switchName: toggle.objectName

        width: 600; height: 120

        Medallion { id: medallion; x: 18; y: 20 }
        Label { id: caption; x: 112; height: 116; size: 32; bold: true }
        BareButton { id: toggle; x: 446; y: 26; width: 128; height: 64 }
    }

    Column {
        id: rows
        width: 600
        topPadding: 16; bottomPadding: 8
        spacing: 12

        LoneInput { objectName: "nickNameInput"; icon: "edit"; placeholder: "新昵称，最多8个汉字或字母" }
        LoneInput { objectName: "qqInput"; icon: "qq"; placeholder: "请输入QQ号"; numeric: true }
        LoneInput { objectName: "wxInput"; icon: "wechat"; placeholder: "请输入微信号" }
        FormRow {
            objectName: "phoneNumber"; icon: "phone"; text: "新手机号"

            RowInput { objectName: "phoneNumberInput"; placeholder: "请输入手机号"; numeric: true }
        }
        FormRow {
            objectName: "verifyCode"; icon: "lock"; text: "短信验证码"

            RowInput { objectName: "getVerifyCodeInput"; width: 266; placeholder: "请输入验证码"; numeric: true }
            Button { objectName: "getVerifyCodeBtn"; x: 384; y: 58; width: 198; height: 72; tone: "gold"; text: "获取验证码" }
        }
        FormRow {
            objectName: "consigneeName"; icon: "friends"; text: "收货人"

            RowInput { objectName: "consigneeNameInput"; placeholder: "请输入收货人姓名" }
        }
        FormRow {
            objectName: "consigneePhone"; icon: "phone"; text: "联系电话"

            RowInput { objectName: "consigneePhoneInput"; placeholder: "请输入收货人手机号"; numeric: true }
        }
        FormRow {
            objectName: "consigneeAddress"; icon: "address"; text: "详细地址"

            RowInput { objectName: "consigneeAddressInput"; placeholder: "省、市、区与门牌号" }
        }
        SwitchRow { objectName: "musicSetting"; icon: "music"; text: "背景音乐"; switchName: "musicBtn" }
        SwitchRow { objectName: "soundSetting"; icon: "sound"; text: "游戏音效"; switchName: "soundBtn" }
        Item { width: 1; height: 8; visible: save.visible }
        Button { id: save; objectName: "saveBtn"; x: 160; width: 280; text: "保存" }
    }
}
