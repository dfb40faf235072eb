import QtQuick

// The colour of each pill's name on paper, from the first grade on.
Item {
    readonly property var colorList: ["#4A5853", "#2E7D4F", "#1F7F86", "#24589E", "#3F44A0", "#6B3FA0", "#A8307A",
                                      "#A8321F", "#96690F"]

    objectName: "ColorControl"
}
