import QtQuick

// A round button at the edge of the battle, with a caption below it.
TapArea {
    id: button

    property alias sprite: icon.sprite
    property alias text: caption.text
    // How high the picture has hopped.
    property real lift: 0

    implicitWidth: 96
    implicitHeight: 108

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 80
        radius: 40
        scale: button.down ? 0.92 : 1
        color: Theme.shade
        border { color: Theme.rim; width: Theme.stroke }

        Picture {
            id: icon

            anchors { centerIn: parent; verticalCenterOffset: -button.lift }
            width: 58
            height: 58
        }
    }
    Label {
        id: caption

        y: 80
        width: parent.width
        size: 22
        centered: true
        outlined: true
    }
}
