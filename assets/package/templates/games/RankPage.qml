import QtQuick
import Kit

RankBoard {
    objectName: "RankPage"
    podiumTop: 76

    TabRow {
        width: 456

        Tab { objectName: "curWeekBtn"; text: "本周" }
        Tab { objectName: "lastWeekBtn"; text: "上周" }
    }
    Button { objectName: "ruleBtn"; x: 468; width: 132; height: 70; tone: "gold"; text: "规则" }
}
