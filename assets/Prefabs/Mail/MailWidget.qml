import QtQuick
import Controls

Item {
    width: button.width
    height: button.height

    SideButton {
        id: button

        objectName: "Button"
        sprite: "Texture/Side/Mail"
        text: "邮件"

        Rectangle {
            objectName: "RedPoint"
            x: 62
            width: 32
            height: 32
            radius: 16
            visible: false
            color: Theme.bad

            Label { objectName: "Num"; anchors { fill: parent; margins: 2 } size: Theme.tinySize; bold: true; centered: true; shrink: true }
        }
    }
}
