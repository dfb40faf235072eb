import QtQuick
import Kit

// An input for a public id, with `searchBtn`.
Item {
    property alias inputName: input.objectName

    width: parent.width; height: 72

    Input { id: input; width: parent.width - 156; numeric: true; placeholder: "输入道友ID" }
    Button { objectName: "searchBtn"; x: parent.width - 146; width: 146; height: 72; tone: "blue"; text: "搜索" }
}
