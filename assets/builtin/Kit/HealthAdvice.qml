import QtQuick

// The advice that stands at the foot of the boot and login screens.
Paragraph {
    anchors { bottom: parent.bottom; bottomMargin: 36 }
    width: parent.width
    size: 22; centred: true
    color: Theme.mist
    opacity: 0.8
    text: "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"
}
