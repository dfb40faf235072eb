import QtQuick
import Ombrel
import Kit

// The painted head of a sheet, with two lines on its calm side.
Picture {
    property alias heading: heading.text
    property alias motto: motto.text

    HudLabel { id: heading; x: 44; y: 38; size: 42; color: Theme.gold }
    HudLabel { id: motto; x: 46; y: 100; size: 24; bold: false; color: Theme.mist }
}
