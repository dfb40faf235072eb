import Ombrel

// A light card, for a row or a group on paper.
Picture {
    source: "Image/kit/card"
    border: 24
}
