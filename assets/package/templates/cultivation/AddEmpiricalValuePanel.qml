pragma ComponentBehavior: Bound
import QtQuick
import Ombrel
import Kit

PopUp {
    objectName: "AddEmpiricalValuePanel"
    titleName: "bgText"
    sheetHeight: 900

    Picture {
        y: 4; width: parent.width; height: 440
        source: "Image/Empirical/retreat"

        Repeater {
            model: 6

            Skeleton {
                required property int index
                objectName: "players"
                x: 120; y: 30; width: 360; height: 360
                visible: false
                source: "meditate"; animation: "idle"; skin: "grade_" + (index + 1)
            }
        }
        Picture {
            id: grade
            objectName: "gradeImg"
            x: 210; y: 376; width: 180; height: 53
            visible: false
        }
        HudLabel { x: 28; y: 40; visible: grade.visible; size: 28; color: Theme.gold; text: "LV." }
        HudLabel { objectName: "gradeText"; x: 70; y: 16; width: 100; height: 64; size: 52; shrink: true; color: Theme.gold }
    }
    Widget {
        objectName: "Property"
        y: 460; width: parent.width; height: 44
        visible: false

        Label { objectName: "titleText"; x: 6; width: 116; height: parent.height; size: 28; bold: true; shrink: true }
        Bar { id: bar; objectName: "slider"; x: 122; y: 2; width: 474; height: 40 }
        Skeleton { objectName: "jindutiao"; anchors.fill: bar; source: "jindutiao" }
        HudLabel { objectName: "numText"; anchors.fill: bar; centred: true; shrink: true }
    }
    Label {
        objectName: "hintText"
        y: 510; width: parent.width; height: 34
        visible: false
        size: 23; centred: true; color: Theme.faintInk
        text: "历练会消耗体力，服用丹药即可恢复"
    }

    OfferCard {
        y: 554; title: join.visible ? "服用丹药" : "提升修为"

        Item {
            width: parent.width
            visible: exe.visible

            Picture { objectName: "exeCoinImg"; x: 97; y: 76; width: 100; height: 100 }
            OfferTerms { caption: "消耗"; textName: "coinNumText" }
        }
        Item {
            objectName: "pillOffer"
            width: parent.width
            visible: join.visible

            Picture { objectName: "coinImg"; x: 97; y: 76; width: 100; height: 100 }
            OfferTerms { caption: "每颗恢复"; textName: "numText" }
        }
        Button { id: exe; objectName: "exeBtn"; x: 27; y: 238; visible: false; tone: "gold" }
        Button { id: join; objectName: "joinBtn"; x: 27; y: 238; visible: false; tone: "gold"; text: "服用" }
        Picture {
            objectName: "maxLevelImg"
            x: 77; y: 96; width: 140; height: 140
            visible: false
            source: "Image/icon/crown"

            Label { y: 146; width: parent.width; size: 32; bold: true; centred: true; color: Theme.cinnabar; text: "功德圆满" }
        }
    }
    OfferCard {
        x: 306; y: 554; titleName: "freeGetText"

        Picture { x: 24; y: 84; width: 88; height: 88; source: "Image/icon/gift" }
        Label { objectName: "getText"; x: 112; y: 84; width: 166; height: 88; size: 32; bold: true; centred: true; shrink: true; color: Theme.jade }
        OfferTerms { caption: "今日剩余"; textName: "residueText" }
        Button { objectName: "advertisingBtn"; x: 27; y: 238; interactable: false; text: "领取" }
    }

    Skeleton { objectName: "shengji"; x: 50; y: -40; width: 500; height: 500; visible: false; source: "shengji" }
}
