import QtQuick

// A bar that is filled from the left.
Rectangle {
    id: bar

    property real fill: 0
    property color tint: Theme.accent
    readonly property int inset: height > 16 ? 3 : 0

    implicitHeight: 28
    radius: height / 2
    color: Theme.shade
    border { color: Theme.rim; width: inset ? Theme.stroke : 0 }

    Rectangle {
        x: bar.inset
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round((bar.width - 2 * bar.inset) * bar.fill)
        height: Math.min(width, bar.height - 2 * bar.inset)
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.tint, 1.1) }
            GradientStop { position: 1; color: Qt.darker(bar.tint, 1.25) }
        }
    }
}
