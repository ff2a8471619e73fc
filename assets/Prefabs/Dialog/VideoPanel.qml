import QtQuick
import Controls

Dialog {
    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    Button {
        objectName: "Skip"
        x: Theme.padding
        y: 80
        width: 160
        text: "跳过"
    }
    Button {
        objectName: "Close"
        anchors { right: parent.right; rightMargin: Theme.padding }
        y: 80
        width: 160
        text: "关闭"
    }
    Column {
        anchors.centerIn: parent
        width: 560
        spacing: Theme.padding

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200; sprite: "Texture/Common/Video" }
        Heading { width: parent.width; text: "模拟视频"; centered: true }
        Label {
            width: parent.width
            text: "此版本没有接入广告,用这个画面代替视频。\n看完或跳过可获得奖励,提前关闭则没有。"
            color: Theme.muted
            wrap: true
            centered: true
        }
        Bar { objectName: "Progress"; width: parent.width }
        Label { objectName: "Countdown"; width: parent.width; centered: true }
        Button {
            objectName: "Finish"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            text: "领取奖励"
            kind: "primary"
        }
    }
}
