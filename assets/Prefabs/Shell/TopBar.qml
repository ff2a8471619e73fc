import QtQuick
import Controls

Item {
    component Purse: Card {
        property alias sprite: icon.sprite

        width: 228
        height: 54
        radius: 27

        Picture { id: icon; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 42; height: 42 }
        Label { objectName: "Text"; anchors { fill: parent; leftMargin: 58; rightMargin: Theme.gap } shrink: true }
    }

    height: 80

    Row {
        objectName: "Info"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Purse { objectName: "Money"; sprite: "Texture/Common/Gold" }
        Purse { objectName: "Diamond"; sprite: "Texture/Common/Diamond" }
    }
    IconButton {
        objectName: "Setting"
        anchors.right: parent.right
        width: 88
        height: parent.height
        iconSize: 54
        sprite: "Texture/Common/Setting"
    }
}
