import QtQuick
import QtQuick.Dialogs

// The desktop's gallery. `file` is empty when the player cancelled.
Item {
    id: picker

    property alias title: dialog.title
    property alias open: dialog.visible
    property string patterns: "*"
    property string folder
    property string file

    signal finished

    objectName: "PicturePicker"

    FileDialog {
        id: dialog
        currentFolder: picker.folder
        nameFilters: ["图片 (" + picker.patterns + ")"]
        acceptLabel: "确定"
        rejectLabel: "取消"
        onAccepted: {
            picker.file = selectedFile
            picker.finished()
        }
        onRejected: {
            picker.file = ""
            picker.finished()
        }
    }
}
