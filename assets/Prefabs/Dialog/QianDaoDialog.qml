import QtQuick
import Controls

Dialog {
    component Day: Card {
        id: day

        property int number
        property bool isDue: false
        readonly property bool isClaimed: !claim.interactable

        objectName: "Day" + number
        width: parent.width
        height: 96
        sunken: isClaimed
        border.color: isDue ? Theme.accent : Theme.line

        Heading {
            x: Theme.padding
            height: parent.height
            text: "第" + day.number + "天"
            size: 36
            color: day.isClaimed ? Theme.faint : Theme.heading
        }
        Picture {
            x: 190
            width: 56
            height: parent.height
            opacity: day.isClaimed ? 0.4 : 1
            sprite: "Texture/Common/Diamond"
        }
        Label {
            objectName: "Reward"
            x: 260
            height: parent.height
            size: Theme.largeSize
            color: day.isClaimed ? Theme.faint : Theme.text
        }
        Button {
            id: claim

            objectName: "Button"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 170
            text: day.isClaimed ? "已领取" : "领取"
            kind: day.isDue ? "primary" : "plain"
        }
    }

    DialogPanel {
        DialogTop { title: "每日签到" }
        Label {
            width: parent.width
            text: "连续签到奖励更多,漏签一天将从第1天重新开始"
            size: Theme.smallSize
            color: Theme.muted
            centered: true
        }
        ScrollView {
            objectName: "Scroll"
            width: parent.width
            height: content.height

            Day { number: 1 }
            Day { number: 2 }
            Day { number: 3 }
            Day { number: 4 }
            Day { number: 5 }
            Day { number: 6 }
            Day { number: 7 }
        }
        Button { objectName: "CloseBtn"; anchors.horizontalCenter: parent.horizontalCenter; text: "关闭" }
    }
}
