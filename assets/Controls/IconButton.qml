import QtQuick

// A picture that is a button.
TapArea {
    id: button

    property alias sprite: icon.sprite
    property real iconSize: Math.min(width, height) * 0.8

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    Picture {
        id: icon

        objectName: "Image"
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        scale: button.down ? 0.88 : 1
        opacity: button.interactable ? 1 : 0.35
    }
}
