import QtQuick

// A switch that looks like a button, and is lit while it is on.
Switch {
    id: control

    property alias text: label.text
    property alias size: label.size

    implicitWidth: 200
    implicitHeight: Theme.controlHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: control.isOn || control.down ? Theme.raised : Theme.well
        border { color: control.isOn ? Theme.accent : Theme.line; width: Theme.stroke }
    }
    Label {
        id: label

        objectName: "Label"
        anchors { fill: parent; margins: 8 }
        color: control.isOn ? Theme.heading : Theme.muted
        centered: true
        shrink: true
    }
}
