import QtQuick

// A line that fades toward both ends.
Rectangle {
    id: divider

    property color tint: Theme.rim

    width: parent.width
    height: Theme.stroke
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(divider.tint, 0) }
        GradientStop { position: 0.5; color: Qt.alpha(divider.tint, 0.7) }
        GradientStop { position: 1; color: Qt.alpha(divider.tint, 0) }
    }
}
