import QtQuick

BareButton {
    property alias text: caption.text
    property alias size: caption.size
    property alias labelName: caption.objectName
    // jade, red, gold, blue or dark
    property string tone: "jade"

    width: 240; height: 80
    source: "Image/kit/button_" + tone
    border: 40
    label: caption

    HudLabel {
        id: caption
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; bottomMargin: 6 }
        size: parent.height < 76 ? 26 : 31
        centred: true; shrink: true
        styleColor: "#70201008"
    }
}
