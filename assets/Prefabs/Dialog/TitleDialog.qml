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

            ScrollView { objectName: "TitleList"; anchors { fill: parent; margins: Theme.gap } }
        }
    }
}
