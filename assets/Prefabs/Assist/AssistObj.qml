import QtQuick
import Controls

// Drawn around its position.
Item {
    readonly property real orbit: 0.45

    Rectangle {
        id: head

        objectName: "HeadImg"
        anchors.centerIn: parent
        width: 76
        height: 76
        radius: 6
        color: Theme.accent

        Picture { objectName: "Image"; anchors { fill: parent; margins: 3 } }
    }
    Item {
        objectName: "Name"
        anchors { bottom: head.top; horizontalCenter: parent.horizontalCenter }
        width: 180
        height: 28

        Label { objectName: "Text"; anchors.fill: parent; maximumLineCount: 1; size: Theme.tinySize; color: Theme.heading; centered: true; outlined: true }
    }
}
