import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "一键分解" }
        Label {
            width: parent.width
            text: "已锁定或强化过的装备不会被分解"
            size: Theme.smallSize
            color: Theme.muted
            centered: true
        }
        Column {
            id: content

            objectName: "Content"
            width: parent.width
            spacing: 10

            Repeater {
                model: ["Normal", "Good", "Excellent", "Master", "Legend", "Suit", "ShiShi"]

                Card {
                    objectName: modelData
                    width: content.width
                    height: 84

                    Label { objectName: "Name"; x: Theme.padding; height: parent.height; size: Theme.largeSize }
                    Row {
                        objectName: "SellInfo"
                        x: 170
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        Picture { width: 44; height: 44; sprite: "Texture/Common/QiangHuaShi" }
                        Label { objectName: "Text"; height: 44 }
                    }
                    Button {
                        objectName: "Button"
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        width: 150
                        text: "分解"
                        kind: "danger"
                    }
                }
            }
        }
    }
}
