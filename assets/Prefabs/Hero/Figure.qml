import QtQuick
import Controls

// A caption and, in "Text", its value. Further children stand at its right end.
Item {
    id: figure

    default property alias controls: trailing.data
    property alias caption: name.text
    property alias size: name.size
    property alias color: value.color

    implicitWidth: value.x + value.implicitWidth
    implicitHeight: 40

    Label {
        id: name

        height: figure.height
        size: 26
        color: Theme.muted
    }
    Label {
        id: value

        objectName: "Text"
        x: name.width + 8
        width: figure.width - x - trailing.width
        height: figure.height
        size: name.size
        shrink: true
    }
    Row {
        id: trailing

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    }
}
