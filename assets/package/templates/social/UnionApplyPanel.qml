import QtQuick
import Kit
import "../economy"

PopUp {
    objectName: "UnionApplyPanel"
    title: "申请会长"
    sheetHeight: column.height + 108

    Column {
        id: column
        width: parent.width
        spacing: 12

        Banner { source: "Image/social/activityBanner"; heading: "开宗立会"; motto: "缴纳保证金，广邀道友" }
        FigureCard {
            FigureLine { caption: "保证金"; textName: "pledgeText"; coin: 2 }
            FigureLine { caption: "手续费"; textName: "priceText"; coin: 2 }
            FigureLine { caption: "共需灵石"; textName: "needNumText"; coin: 2; stressed: true }
        }
        FigureCard { FigureLine { caption: "当前拥有"; textName: "haveNumText"; coin: 2 } }
    }
    ButtonPair { Button { objectName: "applyBtn"; width: 300; text: "提交申请" } }
}
