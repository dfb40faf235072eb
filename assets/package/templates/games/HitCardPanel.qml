pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

FullScreen {
    objectName: "HitCardPanel"
    scene: "punchPool"; sceneAnimation: "idle"

    RoundButton { objectName: "closeBtn"; x: 20; y: 20 }
    Title { anchors.horizontalCenter: parent.horizontalCenter; y: 12; text: "打卡奖池" }
    IconButton { objectName: "hitCardRecordBtn"; x: 634; y: 14; icon: "record"; text: "记录" }
    Column {
        x: 35; y: Math.min(Math.round(parent.height * 0.425), parent.height - height - 12)
        spacing: 12

        Plate {
            x: 130; width: 420; height: 132

            HudLabel { y: 14; width: 420; centred: true; color: Theme.mist; text: "本期可瓜分灵石" }
            Amount {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                textName: "divisionStoneNumText"; size: 54; maxWidth: 380
                color: Theme.gold
            }
        }
        Plate {
            width: 680; height: heads.width > 0 ? 144 : 62

            Row {
                id: heads
                objectName: "headParent"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                spacing: -4

                Repeater {
                    model: 8

                    Head { objectName: "headControls"; width: 82; visible: false }
                }
            }
            HudLabel {
                objectName: "applyNumText"
                y: parent.height - 46; width: 680
                centred: true
                color: Theme.mist
            }
        }
        Card {
            width: 680; height: actions.y + actions.height + 28

            Label { objectName: "phaseText1"; x: 32; y: 22; width: 220; height: 52; size: 36; bold: true; shrink: true }
            Row {
                anchors { right: parent.right; rightMargin: 32 }
                y: 27
                spacing: 8

                Label { height: 42; color: Theme.faintInk; text: "我的投入" }
                Amount { textName: "putStoneText"; size: 30; maxWidth: 270 }
            }
            Rectangle { x: 32; y: 88; width: 616; height: 2; color: Theme.rule }
            Column {
                id: actions
                x: 32; y: 106
                spacing: 14

                Label {
                    width: 616
                    size: 24; centred: true
                    color: Theme.faintInk
                    text: "投入灵石报名，按时打卡即可瓜分奖池"
                }
                Item {
                    objectName: "unApply"
                    width: 616; height: 88
                    visible: false

                    Picture { y: 14; width: 56; height: 56; source: "Image/Common/coin_2" }
                    DropDown { objectName: "countDown"; x: 64; y: 6; width: 240 }
                    Button {
                        objectName: "applyBtn"; labelName: "applyText"
                        x: 326; width: 290; height: 88
                        tone: "red"; text: "我要报名"
                    }
                }
                Button {
                    objectName: "clockBtn"
                    x: 118; width: 380; height: 88
                    visible: false
                    source: "Image/Task/btn_lv"; border: 35
                    text: "打卡"
                }
            }
        }
        Card {
            objectName: "todayBg"
            width: 680; height: 244
            visible: false

            GameHeading { x: 40; y: 12; text: "今日战况" }
            Head { objectName: "todayHead"; x: 28; y: 58 }
            Label { objectName: "nameText"; x: 162; y: 76; width: 270; size: 31; bold: true }
            Label { objectName: "phaseText2"; x: 162; y: 124; width: 270; size: 24; color: Theme.faintInk }
            Label { anchors { right: share.right } y: 78; size: 24; color: Theme.faintInk; text: "瓜分灵石" }
            Amount {
                id: share
                anchors { right: parent.right; rightMargin: 36 }
                y: 114
                textName: "divisionNumText"; size: 34; maxWidth: 210
            }
            Label { objectName: "hitCardNumText"; x: 32; y: 186; width: 616; centred: true; color: Theme.jade }
        }
    }
}
