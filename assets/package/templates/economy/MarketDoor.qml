import QtQuick
import Kit

// A stall that leads into one of the markets.
BareButton {
    property alias text: caption.text
    property alias hint: hintLabel.text

    width: 320; height: 440

    HudLabel { id: caption; y: 356; width: parent.width; height: 64; size: 38; centred: true }
    HudLabel { id: hintLabel; y: 454; width: parent.width; size: 26; centred: true; color: Theme.mist }
}
