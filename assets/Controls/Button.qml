import QtQuick

TapArea {
    id: button

    // "plain", "primary" or "danger".
    property string kind: "plain"
    property alias text: label.text
    property alias size: label.size
    readonly property alias label: label
    readonly property var face: Theme.faces[interactable ? kind : "disabled"]

    implicitWidth: 220
    implicitHeight: Theme.controlHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { color: button.face.rim; width: Theme.stroke }
        gradient: Gradient {
            GradientStop { position: 0; color: button.down ? Qt.darker(button.face.bottom, 1.2) : button.face.top }
            GradientStop { position: 1; color: button.face.bottom }
        }
    }
    Label {
        id: label

        objectName: "Text"
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: button.down ? 4 : 0 }
        color: button.face.text
        bold: button.kind === "primary"
        centered: true
        shrink: true
    }
}
