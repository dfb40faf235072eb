import QtQuick
import Kit
import "../economy"

FormPopUp {
    objectName: "UnionAddMemberPanel"
    title: "添加成员"

    Banner { source: "Image/social/envelope"; heading: "广纳贤才"; motto: "对方同意后即可入会" }
    FormLine { caption: "道友ID"; Input { objectName: "idInput"; width: 460; numeric: true; placeholder: "请输入对方的ID" } }
}
