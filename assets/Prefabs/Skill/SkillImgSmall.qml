import QtQuick
import Controls

Picture {
    width: 58
    height: 58

    Rectangle {
        anchors { fill: level; leftMargin: -4; rightMargin: -4 }
        radius: 7
        color: Theme.shade
    }
    Label {
        id: level

        objectName: "Level"
        anchors { right: parent.right; rightMargin: 2; bottom: parent.bottom; bottomMargin: -2 }
        width: Math.min(implicitWidth, parent.width - 6)
        size: Theme.tinySize
        shrink: true
    }
}
