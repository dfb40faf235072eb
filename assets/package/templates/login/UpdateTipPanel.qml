import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "UpdateTipPanel"
    title: "更新提示"
    sheetHeight: 270

    Picture { x: 240; y: 10; width: 120; height: 120; source: "Image/icon/upgrade" }
    Paragraph {
        objectName: "contentText"
        y: 156; width: 600
        size: 30; centred: true
        text: "仙界已有新气象\n请更新至最新版本后再进入游戏"
    }
}
