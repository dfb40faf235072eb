import QtQuick

// Text that wraps at its width.
Label {
    elide: Text.ElideNone
    lineHeight: 1.25
    maximumLineCount: 2000
    verticalAlignment: Text.AlignTop
    wrapMode: Text.Wrap
}
