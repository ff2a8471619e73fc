import QtQuick
import Controls

Card {
    width: parent.width
    height: Math.max(104, info.height + 2 * Theme.gap)

    IconButton {
        id: icon

        objectName: "Image"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        iconSize: 80
    }
    Column {
        id: info

        objectName: "Info"
        anchors { left: icon.right; right: operation.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4

        Row {
            objectName: "Top"
            spacing: 8

            Label { objectName: "Name"; color: Theme.heading }
            Label { objectName: "Level"; anchors.verticalCenter: parent.verticalCenter; size: Theme.smallSize }
        }
        Label { objectName: "Desc"; width: parent.width; size: 22; color: Theme.muted; wrap: true; lineHeight: 1 }
    }
    Row {
        id: operation

        objectName: "Operation"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 8

        Button { objectName: "Oprate"; width: 92; text: "操作"; size: 26 }
        Button { objectName: "Button"; width: 92; text: "升级"; size: 26; kind: "primary" }
    }
}
