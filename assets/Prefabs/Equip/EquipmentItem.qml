import QtQuick
import Controls

// An item's icon above its name.
Item {
    width: 112
    height: 126

    ItemBase {
        id: icon

        objectName: "Image"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96

        Row { objectName: "Word"; x: 4; anchors { bottom: parent.bottom; bottomMargin: 1 } spacing: -3 }
        Column { objectName: "Skill"; x: 4; y: 4; spacing: 1 }
        Rectangle {
            objectName: "Order"
            anchors { right: parent.right; rightMargin: 3; verticalCenter: parent.verticalCenter }
            width: number.width + 10
            height: 24
            radius: 6
            visible: false
            color: Theme.shade

            Label {
                id: number

                objectName: "Text"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 54)
                size: Theme.tinySize
                color: Theme.info
                shrink: true
            }
        }
    }
    Item {
        objectName: "Name"
        anchors { fill: parent; topMargin: icon.height; leftMargin: 2; rightMargin: 2 }

        Label { objectName: "Text"; anchors.fill: parent; size: Theme.tinySize; centered: true; shrink: true }
    }
}
