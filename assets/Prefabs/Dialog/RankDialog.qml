import QtQuick
import Controls
import ".."

Dialog {
    DialogPanel {
        DialogTop { title: "排行榜" }
        ToggleGroup {
            objectName: "Head"
            anchors.horizontalCenter: parent.horizontalCenter

            Row {
                spacing: Theme.gap

                Tab { objectName: "XinShouWang"; width: 213; text: "新人王" }
                Tab { objectName: "DaShenBang"; width: 213; text: "大神榜" }
                Tab { objectName: "DengJiBang"; width: 213; text: "等级榜" }
            }
        }
        Item {
            width: parent.width
            height: 830

            // A row and the gap below it.
            RecyclingList { objectName: "Scroll"; anchors { fill: parent; bottomMargin: own.height + 2 * Theme.margin } rowHeight: 104 }
            Divider { y: own.y - Theme.margin }
            Item {
                id: own

                objectName: "SelfRank"
                anchors.bottom: parent.bottom
                width: parent.width
                height: row.height

                RankItem { id: row; objectName: "RankItem"; color: Theme.raised; border.color: Theme.accent }
            }
            Card {
                objectName: "LoadMask"
                anchors.fill: parent
                sunken: true

                Label { objectName: "Notice"; anchors.fill: parent; text: "加载中..."; color: Theme.muted; centered: true }
            }
        }
        Item {
            objectName: "Bottom"
            width: parent.width
            height: Theme.controlHeight

            Label {
                objectName: "XinRenWangNotice"
                anchors { fill: parent; rightMargin: close.width + Theme.gap }
                visible: false
                size: Theme.smallSize
                color: Theme.muted
                shrink: true
            }
            Button { id: close; objectName: "Close"; anchors.right: parent.right; width: 180; text: "关闭" }
        }
    }
}
