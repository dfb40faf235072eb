import QtQuick
import Ombrel
import Kit

FullScreen {
    objectName: "WeatherPanel"
    scene: "login"
    sceneAnimation: "idle"

    Widget {
        objectName: "weather"
        x: 75; y: 220; width: 600; height: 290

        Card { y: 50; width: 600; height: 240 }
        Title { x: 40; text: "今日天气" }
        Picture { objectName: "imgWeather"; x: 40; y: 125; width: 120; height: 120; source: "black/99@1x" }
        Label { objectName: "textCity"; x: 184; y: 128; width: 170; size: 40; bold: true; shrink: true; text: "定位中" }
        Label { objectName: "textWeather"; x: 184; y: 194; width: 170; size: 30; shrink: true; color: Theme.jade; text: "未知" }
        Label {
            objectName: "textTemperature"
            x: 360; y: 125; width: 206; height: 120
            size: 64; bold: true; shrink: true
            color: Theme.cinnabar
            horizontalAlignment: Text.AlignRight
            text: "-- °C"
        }
    }
}
