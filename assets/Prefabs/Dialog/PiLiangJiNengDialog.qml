import QtQuick
import Controls

Dialog {
    component Choices: Column {
        property alias caption: label.text

        width: parent.width
        spacing: 6

        Label { id: label; size: Theme.smallSize; color: Theme.muted }
        Card {
            width: parent.width
            height: grid.height + 12
            sunken: true

            ToggleGroup {
                objectName: "List"
                anchors { fill: parent; margins: 6 }

                Grid { id: grid; objectName: "Content"; width: parent.width; columns: 5 }
            }
        }
    }

    DialogPanel {
        spacing: Theme.gap

        DialogTop { title: "批量转换技能" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.gap

            Choices { objectName: "From"; caption: "把全队的" }
            Choices { objectName: "To"; caption: "转换为" }
            Row {
                objectName: "Info"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Picture { width: 44; height: 44; sprite: "Texture/Common/JiNengZhuanHuanShi" }
                Label { objectName: "Text"; height: 44 }
            }
        }
        DialogBottom {
            Button { objectName: "Confirm"; text: "转换"; kind: "primary" }
        }
    }
}
