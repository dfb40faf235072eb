import Ombrel

// A dark plate, for HudLabels over a scene.
Picture {
    source: "Image/kit/plate"
    border: 28
}
