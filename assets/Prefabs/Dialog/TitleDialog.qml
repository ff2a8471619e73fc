import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "称号" }
        Card {
            objectName: "Content"
            width: parent.width
            height: 480
            sunken: true

            ScrollView { id: list; objectName: "TitleList"; anchors { fill: parent; margins: Theme.gap } }
            Label {
                anchors.fill: parent
                visible: list.content.children.length === 0
                centered: true
                color: Theme.muted
                text: "称号系统暂未开放"
            }
        }
    }
}
