pragma ComponentBehavior: Bound
import QtQuick
import Kit

Item {
    id: home

    objectName: "MainPanel"
    anchors.fill: parent

    Blocker {}
    BattleField {}
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 750; height: home.height

        BareButton {
            objectName: "userInfoBtn"
            x: 10; y: 4; width: 126; height: 126

            Head { objectName: "Head"; width: 126 }
        }
        BareButton {
            objectName: "vipInfoBtn"
            x: 19; y: 88; width: 108; height: 64

            Picture { anchors.centerIn: parent; width: 104; height: 42; source: "Image/kit/button_red"; border: 40 }
            HudLabel {
                objectName: "vipText"
                x: 12; width: 84; height: 60
                size: 23; centred: true; shrink: true
                text: "VIP0"
            }
            Skeleton { objectName: "vip"; anchors.centerIn: parent; source: "vip" }
        }
        HudLabel { objectName: "levelText"; x: 148; y: 8; width: 146; height: 70; size: 28; color: Theme.gold }
        Picture { objectName: "levelImg"; x: 140; y: 82; width: 150; height: 44 }

        GrowthBar { objectName: "exeProperty"; x: 298; y: 72; width: 446; title: "经   验:"; tone: "jade" }
        GrowthBar { objectName: "powerProperty"; x: 14; y: 138; title: "体力值:"; tone: "red" }
        GrowthBar { objectName: "mpProperty"; x: 384; y: 138; title: "灵力值:"; tone: "blue" }
        Marquee { anchors.horizontalCenter: parent.horizontalCenter; y: 204; width: home.width }

        FeatureButton { objectName: "announcementBtn"; x: 14; y: 260; icon: "notice"; caption: "公告" }
        FeatureButton { objectName: "emailBtn"; x: 120; y: 260; icon: "mail"; caption: "邮件" }
        FeatureButton { objectName: "taskBtn"; x: 14; y: 378; icon: "task"; caption: "任务" }
        FeatureButton { objectName: "signInBtn"; x: 14; y: 496; icon: "signIn"; caption: "签到" }
        FeatureButton { objectName: "prizeBtn"; x: 640; y: 260; icon: "lottery"; caption: "探宝" }
        FeatureButton {
            objectName: "activityBtn"
            x: 640; y: 378; caption: "打卡"

            Skeleton { objectName: "huomiao"; x: 11; y: 6; width: 74; height: 74; source: "huomiao" }
        }
        FeatureButton { objectName: "chooseGameBtn"; x: 640; y: 496; icon: "games"; caption: "秘境" }

        Item {
            anchors { bottom: parent.bottom; bottomMargin: Theme.navigationHeight }
            width: 750; height: 280

            FeatureButton {
                objectName: "rewardRecordBtn"
                x: 14; y: 8; caption: "掉落"

                Skeleton {
                    objectName: "baoxiangsaoguang"
                    x: 11; y: 6; width: 74; height: 74
                    source: "baoxiangsaoguang"
                }
            }
            FeatureButton { objectName: "offLineBtn"; x: 120; y: 8; icon: "offline"; caption: "离线" }
            FeatureButton { objectName: "skillInfoBtn"; x: 520; y: 8; icon: "skillBook"; caption: "技能" }
            BareButton { objectName: "openAutoAttackBtn"; x: 626; y: 2; source: "Image/main/closeAuto" }
            Row {
                x: 15; y: 132
                spacing: 24

                Repeater { model: 6; SkillSlot { objectName: "skills" } }
            }
        }

        // Over the buttons, which these fly into.
        Skeleton { objectName: "jinBiDrop"; source: "jinBiDrop"; visible: false }
        Item {
            anchors { centerIn: parent; horizontalCenterOffset: 40; verticalCenterOffset: -56 }

            Repeater {
                model: 9

                Widget {
                    objectName: "skillDropItems"
                    width: 76; height: 76
                    visible: false

                    Skeleton { objectName: "eff"; anchors.centerIn: parent; source: "wupin" }
                    ItemFrame { objectName: "itemBg"; iconName: "itemIcon"; width: 76 }
                }
            }
        }
    }
}
