import QtQuick

Switch {
    id: control

    property alias text: label.text
    property alias size: label.size
    readonly property alias label: label
    // For one of a group.
    property bool round: false

    implicitWidth: label.x + label.implicitWidth + Theme.gap
    implicitHeight: 56

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: control.round ? 20 : 9
        scale: control.down ? 0.9 : 1
        opacity: control.interactable ? 1 : 0.4
        color: Theme.well
        border { color: control.isOn ? Theme.accent : Theme.rim; width: Theme.stroke }

        Rectangle {
            anchors.centerIn: parent
            visible: control.isOn && control.round
            width: 22
            height: 22
            radius: 11
            color: Theme.accent
        }
        Picture {
            anchors { fill: parent; margins: 5 }
            visible: control.isOn && !control.round
            sprite: "Texture/Common/Check"
        }
    }
    Label {
        id: label

        objectName: "Label"
        anchors.verticalCenter: parent.verticalCenter
        x: box.width + Theme.gap
        width: control.width - x
        shrink: true
    }
}
