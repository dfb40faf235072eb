pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "UnionAddRecordPanel"
    title: "添加记录"
    sheetHeight: 1000

    TabRow {
        Tab { objectName: "allBtn"; text: "全部" }
        Tab { objectName: "agreeBtn"; text: "已同意" }
        Tab { objectName: "planBtn"; text: "待审核" }
        Tab { objectName: "refuseBtn"; text: "已拒绝" }
    }
    List { anchors { fill: parent; topMargin: 82 } }
    Template {
        objectName: "UnionRecoredInfo"

        MemberCard { Picture { objectName: "recordIconImg"; x: 476; y: 4; width: 104; height: 104 } }
    }
}
