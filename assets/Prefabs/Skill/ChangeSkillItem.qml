import QtQuick
import Controls

// One of the skills to choose from, five to a row.
Item {
    width: parent.width / 5
    height: 106

    Switch {
        id: toggle

        objectName: "Toggle"
        anchors { fill: parent; margins: 2 }

        Card { anchors.fill: parent; visible: toggle.isOn; color: Theme.raised; border.color: Theme.accent }
        Picture {
            objectName: "Background"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 60
            height: 60
            scale: toggle.down ? 0.9 : 1
        }
    }
    Label {
        objectName: "Name"
        y: 73
        width: parent.width
        size: 22
        centered: true
    }
}
