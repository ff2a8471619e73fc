import QtQuick
import Controls

// One title: its name in the colour of its quality, and what it adds to the combat props.
Card {
    width: parent ? parent.width : 0
    height: 112

    Label {
        objectName: "Name"
        x: Theme.margin
        width: parent.width / 3
        height: parent.height
        maximumLineCount: 1
        size: Theme.largeSize
        bold: true
    }
    Label {
        objectName: "Props"
        anchors { left: parent.left; leftMargin: parent.width / 3 + 2 * Theme.margin; right: parent.right; rightMargin: Theme.margin }
        height: parent.height
        maximumLineCount: 2
    }
}
