import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "TreeRulePanel"
    title: "灵树规则"
    sheetHeight: rules.height

    component Rule: Card {
        property alias icon: picture.source
        property alias heading: title.text
        property alias text: words.text

        width: 600; height: 166

        Picture { id: picture; x: 20; y: 33; width: 96; height: 96 }
        Label { id: title; x: 134; y: 18; size: 30; bold: true; color: Theme.jade }
        Paragraph { id: words; x: 134; y: 66; width: 444; size: 25 }
    }

    Column {
        id: rules
        spacing: 10

        Rule {
            icon: "Image/icon/friends"
            heading: "道友贡献"; text: "你邀请的道友会为灵树贡献灵力，可在贡献记录中查看。"
        }
        Rule { icon: "Image/icon/tree"; heading: "灵气结果"; text: "灵树不断积聚灵气，每聚满一次，便结出一枚灵果。" }
        Rule {
            icon: "Image/tree/fruit"
            heading: "采摘灵果"; text: "轻点灵果可摘下一枚，也可一键收取。枝头最多显示十枚。"
        }
        Rule {
            icon: "Image/icon/bag"
            heading: "灵果用途"; text: "摘下的灵果会存入你的背包，在背包中可以用来兑换铜币。"
        }
    }
}
