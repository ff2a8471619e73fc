import QtQuick

// Something that can be tapped, with no look of its own. Controls within it get their own taps first.
Item {
    id: area

    property string role: "button"
    property bool interactable: true
    property alias hoverEnabled: mouse.hoverEnabled
    readonly property bool down: mouse.containsPress && interactable

    signal clicked()
    signal pressed()
    signal released()
    signal entered()
    signal exited()

    MouseArea {
        id: mouse

        anchors.fill: parent
        onPressed: {
            // Ends the edit of an input field, so that the handler reads what was typed.
            Qt.inputMethod.commit()
            forceActiveFocus()
            if (area.interactable)
                area.pressed()
        }
        onClicked: if (area.interactable) area.clicked()
        onReleased: area.released()
        onCanceled: area.released()
        onEntered: area.entered()
        onExited: area.exited()
    }
}
