import QtQuick
import Controls

Card {
    width: parent ? parent.width : 0
    height: 96

    Item {
        objectName: "Rank"
        x: 8
        width: 84
        height: parent.height

        Picture { id: medal; objectName: "Image"; anchors { fill: parent; margins: 8 } visible: false }
        // A medal has its number on it.
        Heading { objectName: "Text"; anchors.fill: parent; opacity: medal.visible ? 0 : 1; size: Theme.largeSize; centered: true; shrink: true }
    }
    Picture { id: head; objectName: "HeadImage"; x: 100; y: 10; width: 76; height: 76 }
    Label {
        objectName: "Name"
        anchors { left: head.right; right: info.left; margins: Theme.margin }
        height: parent.height
        maximumLineCount: 1
        bold: true
    }
    Label {
        id: info

        objectName: "Info"
        anchors { right: parent.right; rightMargin: Theme.margin }
        width: 180
        height: parent.height
        size: Theme.smallSize
        color: Theme.heading
        horizontalAlignment: Text.AlignRight
        shrink: true
    }
}
