import QtQuick
import Controls
import "../Shell"

NoticeDialog {
    title: "公告"

    Card {
        objectName: "QQ"
        width: parent.width
        height: 96

        Row {
            objectName: "Desc"
            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Label { text: "玩家交流群"; color: Theme.muted }
            Label { objectName: "Text" }
        }
        Button {
            objectName: "Button"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 150
            text: "加入"
        }
    }
}
