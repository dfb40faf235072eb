pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "EmailPanel"
    title: "邮件"
    sheetHeight: 1060

    TabRow {
        Tab { objectName: "inBoxBtn"; text: "收件箱" }
        Tab { objectName: "outBoxBtn"; text: "发件箱" }
    }
    SearchLine { y: 78; inputName: "IdInput" }
    List { anchors { fill: parent; topMargin: 160; bottomMargin: 98 } emptyText: "" }
    Template {
        objectName: "getEmailRecord"

        MailCard {
            textWidth: 300

            Button { objectName: "getBtn"; x: 446; y: 32; width: 140; height: 68; border: 33; text: "领取" }
        }
    }
    Template { objectName: "sendEmailRecord"; MailCard {} }
    ButtonPair {
        Button { objectName: "whiteEmailBtn"; tone: "gold"; text: "赠送灵石" }
        Button { objectName: "allGetBtn"; text: "一键领取" }
    }
}
