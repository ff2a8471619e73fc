import QtQuick

Item {
    id: slider

    readonly property string role: "slider"
    property real from: 0
    property real to: 1
    property real value: 0
    readonly property real inset: 20
    readonly property real fraction: Math.max(0, Math.min(1, (value - from) / (to - from)))

    signal moved()

    implicitWidth: 400
    implicitHeight: 56

    Rectangle {
        x: slider.inset
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width - 2 * slider.inset
        height: 12
        radius: 6
        color: Theme.line

        Rectangle {
            width: parent.width * slider.fraction
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
    Rectangle {
        x: (slider.width - width) * slider.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * slider.inset
        height: width
        radius: slider.inset
        color: mouse.pressed ? Theme.text : Theme.heading
        border { color: Theme.accent; width: 4 }
    }
    MouseArea {
        id: mouse

        function follow() {
            const along = (mouseX - slider.inset) / (width - 2 * slider.inset)
            slider.value = slider.from + Math.max(0, Math.min(1, along)) * (slider.to - slider.from)
            slider.moved()
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: follow()
        onPositionChanged: follow()
    }
}
