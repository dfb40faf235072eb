import QtQuick
import Kit

Plate {
    objectName: "MessageHandler"
    anchors.centerIn: parent
    width: 700; height: 800

    Label { objectName: "connectionStatus"; x: 30; y: 24; width: 640; size: 30 }
    List {
        x: 30; y: 76; width: 640; height: 500

        Paragraph { objectName: "receivedMessages"; width: 640; size: 22; color: Theme.cream }
    }
    Input { objectName: "messageInput"; x: 30; y: 596; width: 640 }
    Button { objectName: "connectButton"; x: 30; y: 694; width: 200; text: "连接" }
    Button { objectName: "disconnectButton"; x: 250; y: 694; width: 200; tone: "red"; text: "断开" }
    Button { objectName: "sendButton"; x: 470; y: 694; width: 200; tone: "gold"; text: "发送" }
}
