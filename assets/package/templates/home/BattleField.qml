pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The six scenes with their bosses, the hero of each stage, and the effect of each attack.
Scenery {
    component Figure: Skeleton {
        required property int index
        property string series

        source: series + "_" + (index + 1)
        animation: "idle"
        visible: index === 0
    }

    Repeater { model: 6; Figure { objectName: "gameBgs"; series: "battle" } }
    Repeater { model: 6; Figure { objectName: "boss"; series: "boss"; x: 290; y: 530 } }
    Repeater { model: 6; Figure { objectName: "player"; series: "hero"; x: -15; y: 600 } }
    Repeater {
        model: [6, 24, 27, 27, 29, 29, 29]

        FlipBook {
            required property int index
            required property int modelData

            objectName: "skillAnim"
            x: 530 - width / 2; y: 770 - height / 2
            visible: false
            series: "Image/effect/skill" + index
            count: modelData
            fps: index === 0 ? 16 : 8
        }
    }
}
