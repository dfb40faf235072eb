import QtQuick
import Ombrel

// For InputField.
Picture {
    id: input

    property alias text: editor.text
    property alias placeholder: hint.text
    property bool numeric: false
    property bool centred: false

    signal changed

    width: 400; height: 72
    source: "Image/kit/well"
    border: 20
    grey: !enabled
    tint: editor.activeFocus ? "#F2FFF4" : "white"

    Label {
        id: hint
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        visible: !editor.text && !editor.preeditText
        centred: input.centred
        color: "#A8987A"
    }
    TextInput {
        id: editor
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        clip: true
        color: Theme.ink
        font { family: Theme.font; pixelSize: 28 }
        horizontalAlignment: input.centred ? TextInput.AlignHCenter : TextInput.AlignLeft
        inputMethodHints: input.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        maximumLength: 500
        selectByMouse: true
        selectionColor: Theme.jade
        verticalAlignment: TextInput.AlignVCenter
        onTextChanged: input.changed()
    }
}
