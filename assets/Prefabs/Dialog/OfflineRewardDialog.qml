import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "离线收益" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.gap

            // The text ends in empty lines, which take no room here.
            Item {
                width: parent.width
                height: desc.height * (desc.lineCount - 4) / desc.lineCount

                Label { id: desc; objectName: "RewardDesc"; x: Theme.gap; width: parent.width - 2 * x; size: 26; wrap: true }
            }
            Card {
                width: parent.width
                height: Math.min(3.4, items.rows) * items.rowHeight + 2 * Theme.gap
                visible: items.rows > 0
                sunken: true

                RecyclingList {
                    id: items

                    objectName: "Package"
                    anchors { fill: parent; margins: Theme.gap }
                    columns: 5
                    rowHeight: 134
                }
            }
        }
        DialogBottom {
            Button { objectName: "Button"; text: "确定"; kind: "primary" }
        }
    }
}
