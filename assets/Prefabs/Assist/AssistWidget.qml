import QtQuick
import Controls

Item {
    width: button.width
    height: button.height

    SideButton { id: button; objectName: "Button"; sprite: "Texture/Side/Assist"; text: "召唤" }
    Rectangle {
        objectName: "ColdDown"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 80
        radius: 40
        visible: false
        color: Theme.mask

        Label { objectName: "Text"; anchors.fill: parent; size: Theme.smallSize; centered: true }
    }
}
