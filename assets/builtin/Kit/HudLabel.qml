import QtQuick

// A light, outlined line that reads on any scene.
Label {
    bold: true
    color: Theme.cream
    style: Text.Outline
    styleColor: "#C010202A"
}
