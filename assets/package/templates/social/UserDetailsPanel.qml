import QtQuick
import Ombrel
import Kit
import "../economy"

PopUp {
    objectName: "UserDetailsPanel"
    title: "好友名片"
    sheetHeight: column.height + 6

    Column {
        id: column
        width: parent.width
        spacing: 12

        Picture {
            source: "Image/social/friendBanner"

            Portrait { pictureName: "handImage"; x: 44; y: 15; width: 140 }
            HudLabel { objectName: "playerNameText"; x: 204; y: 30; width: 370; size: 38; color: Theme.gold }
            HudLabel { objectName: "playerIdText"; x: 344; y: 92; width: 230; height: 48 }
            Picture {
                x: 200; y: 92; width: 130; height: 52
                source: "Image/Task/btn_hong"

                HudLabel { objectName: "vipNumberText"; x: 12; width: 106; height: 48; centred: true; shrink: true }
            }
        }
        FigureCard {
            ContactLine { width: parent.width; service: "qq"; textName: "qqIdText"; buttonName: "copyQqBtn" }
            ContactLine { width: parent.width; service: "wechat"; textName: "wxIdText"; buttonName: "copyWxBtn" }
        }
        FigureCard {
            FigureLine { caption: "今日灵气"; textName: "todayNumText" }
            FigureLine { caption: "累计灵气"; textName: "addNumText"; stressed: true }
        }
    }
}
