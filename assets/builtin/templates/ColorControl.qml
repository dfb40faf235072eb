import QtQuick

// The colour of each pill's name on paper, by the pill's id.
Item {
    readonly property var colorList: ["#3A2415", "#5E6B66", "#2E7D4F", "#1F7F86", "#24589E", "#6B3FA0", "#A8307A",
                                      "#B5601A", "#A8321F", "#96690F"]

    objectName: "ColorControl"
}
