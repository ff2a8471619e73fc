import QtQuick
import Controls

CheckBox {
    width: (parent.width - parent.columnSpacing) / 2
    size: Theme.smallSize
    label.x: icon.x + icon.width + 8
    label.width: field.x - label.x

    Picture {
        id: icon

        objectName: "Image"
        x: 48
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
    }
    InputField {
        id: field

        objectName: "InputField"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 88
        height: 52
        centered: true
    }
}
