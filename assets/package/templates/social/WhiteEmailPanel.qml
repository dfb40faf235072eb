import QtQuick
import Kit
import "../economy"

PopUp {
    objectName: "WhiteEmailPanel"
    title: "赠送灵石"
    sheetHeight: column.height + 108

    Column {
        id: column
        width: parent.width
        spacing: 14

        Banner { source: "Image/social/envelope"; heading: "仙鹤传书"; motto: "一份灵石，一份心意" }
        FormLine {
            caption: "道友ID"

            Input { objectName: "targetInput"; width: 342; numeric: true; placeholder: "请输入对方的ID" }
            Item { width: 6; height: 1 }
            Button { objectName: "pasteBtn"; width: 112; height: 72; tone: "blue"; text: "粘贴" }
        }
        FormLine { caption: "赠送数量"; Stepper { objectName: "count" } }
        FormLine { caption: "留言"; Input { objectName: "remarkInput"; width: 460; placeholder: "捎一句话（选填）" } }
        FigureCard {
            FigureLine { captionName: "gasText"; textName: "gasInput"; coin: 2; stressed: true }
            Label { objectName: "countText"; width: parent.width; height: 52; size: 27; color: Theme.faintInk }
        }
        Column {
            x: 16
            spacing: 6

            Label { objectName: "tip1"; width: 570; size: 24; color: Theme.faintInk }
            Label { objectName: "tip2"; width: 570; size: 24; color: Theme.faintInk }
            Label { objectName: "tip3"; width: 570; size: 24; color: Theme.faintInk }
        }
    }
    ButtonPair { Button { objectName: "sendBtn"; width: 300; text: "赠送" } }
}
