pragma ComponentBehavior: Bound
import QtQuick
import Ombrel

// For DropDown. Its menu, `menu` with one `option` each, opens over the whole panel, on the side that has more room.
BareButton {
    id: dropDown

    property var options: []
    property int value: 0
    // Shown for an option whose text is empty.
    property string blankText: ""
    property bool open: false
    // What it shows while closed, for a panel that words the choice itself. Code binds it by `captionName`.
    property alias caption: captionLabel.text
    property alias captionName: captionLabel.objectName

    function panelRoot(): Item {
        let item = dropDown
        while (item.parent.parent.objectName !== "UIRoot")
            item = item.parent
        return item
    }

    width: 240; height: 72
    source: "Image/kit/well"
    border: 20
    onTapped: open = interactable
    onVisibleChanged: open = false

    Label {
        id: captionLabel
        anchors { fill: parent; leftMargin: 16; rightMargin: 48 }
        size: 28; centred: true; shrink: true
        text: dropDown.options[dropDown.value] || dropDown.blankText
    }
    Picture {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 32; height: 32
        source: "Image/kit/down"
        tint: Theme.faintInk
    }
    Blocker {
        id: shade

        readonly property point corner: parent.mapFromItem(dropDown, 0, 0)

        parent: dropDown.open ? dropDown.panelRoot() : dropDown
        visible: dropDown.open
        onClicked: dropDown.open = false

        Card {
            x: shade.corner.x
            y: shade.corner.y > shade.height / 2 ? shade.corner.y - height : shade.corner.y + dropDown.height
            width: dropDown.width; height: Math.min(dropDown.options.length, 7.5) * 66 + 22

            // Only the options in sight are made, however many the server names.
            ListView {
                id: menu

                readonly property real travel: Math.max(0, contentHeight - height)

                objectName: "menu"
                anchors { fill: parent; margins: 10; bottomMargin: 12 }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                pixelAligned: true
                model: dropDown.open ? dropDown.options : []

                delegate: Tappable {
                    id: option

                    required property int index
                    required property string modelData

                    objectName: "option"
                    width: dropDown.width - 20; height: 66
                    source: index === dropDown.value ? "Image/Common/btn_hw_selected" : ""
                    border: 20
                    onTapped: {
                        dropDown.value = index
                        dropDown.open = false
                    }

                    Label {
                        anchors { fill: parent; margins: 6 }
                        size: 28; centred: true; shrink: true
                        color: option.index === dropDown.value ? Theme.cream : Theme.ink
                        text: option.modelData || dropDown.blankText
                    }
                }
            }
            // As in the kit's lists, the wheel turns it a notch at a time.
            MouseArea {
                anchors.fill: menu
                acceptedButtons: Qt.NoButton
                onWheel: wheel => menu.contentY = Math.max(0, Math.min(menu.travel, menu.contentY - wheel.angleDelta.y))
            }
            Rectangle {
                x: menu.x + menu.width + 4
                y: menu.y + (menu.travel > 0 ? (menu.height - height) * menu.contentY / menu.travel : 0)
                width: 6; height: Math.max(48, menu.height * menu.height / Math.max(1, menu.contentHeight))
                visible: menu.travel > 0
                radius: 3
                color: "#90B8924A"
            }
        }
    }
}
