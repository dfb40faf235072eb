import QtQuick
import Ombrel

// What all buttons share: the pressed and the disabled look, and the dot. Use it for one with a picture of its own.
Tappable {
    id: button

    // The text that code reads and sets.
    property Item label: null
    property bool showsDot: true

    grey: !interactable
    scale: pressed && interactable ? 0.95 : 1
    tint: pressed && interactable ? "#D0D0D0" : "white"

    Picture {
        x: button.width - 26; y: -2; z: 1
        source: "Image/kit/dot"
        visible: button.hasNew && button.showsDot
    }
}
