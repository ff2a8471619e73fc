import QtQuick
import Controls

Card {
    width: parent.width
    height: Math.max(164, desc.y + desc.height + Theme.gap)

    Card {
        objectName: "Icon"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: 116
        sunken: true

        Picture { objectName: "Image"; anchors { fill: parent; margins: Theme.gap } }
    }
    Label { objectName: "Name"; x: desc.x; y: Theme.margin; size: Theme.largeSize; color: Theme.heading; bold: true }
    Label {
        id: desc

        objectName: "Content"
        x: 148
        y: 62
        width: controls.x - x - 4
        size: 22
        color: Theme.muted
        wrap: true
    }
    Row {
        id: controls

        objectName: "Bottom"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 8

        Dropdown { objectName: "Dropdown"; width: 136; height: 76; size: Theme.smallSize; visible: false }
        Button {
            objectName: "Button"
            width: 208
            height: 76
            // Coloured text needs the dark face.
            kind: text.includes("<font") ? "plain" : "primary"
            size: 26

            Card {
                objectName: "ColdDown"
                anchors.fill: parent
                visible: false
                sunken: true

                Label { objectName: "Text"; anchors.fill: parent; color: Theme.muted; centered: true }
            }
        }
    }
}
