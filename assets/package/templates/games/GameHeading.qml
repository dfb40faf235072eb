import QtQuick
import Kit

// A heading between two rules, on paper.
Label {
    id: heading

    width: 600; height: 46
    bold: true; centred: true; color: Theme.jade

    Rectangle { id: rule; x: 8; y: 23; width: (heading.width - heading.contentWidth) / 2 - 24; height: 2; color: Theme.rule }
    Rectangle { x: heading.width - width - 8; y: 23; width: rule.width; height: 2; color: Theme.rule }
}
