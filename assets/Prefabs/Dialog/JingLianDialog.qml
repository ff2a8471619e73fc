import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "精炼" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            Label {
                width: parent.width
                text: "重新随机未锁定的词条,每锁定一条花费翻倍"
                size: Theme.smallSize
                color: Theme.muted
                centered: true
            }
            ScrollView { objectName: "Lock"; width: parent.width; height: 252 }
            Row {
                objectName: "Setting"

                Item {
                    objectName: "QualifySetting"
                    width: parent.parent.width
                    height: Theme.controlHeight

                    Label { height: parent.height; text: "达到此品质的词条要先确认"; color: Theme.muted }
                    Dropdown { objectName: "Dropdown"; anchors.right: parent.right; width: 190 }
                }
            }
            Row {
                objectName: "Cost"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Label { height: 44; text: "每次花费"; color: Theme.muted }
                Picture { width: 44; height: 44; sprite: "Texture/Common/Diamond" }
                Label { objectName: "Value"; height: 44; size: Theme.largeSize; color: Theme.heading }
            }
        }
        DialogBottom {
            Button { objectName: "Auto"; text: "自动精炼" }
            Button { objectName: "Confirm"; text: "精炼"; kind: "primary" }
        }
    }
}
