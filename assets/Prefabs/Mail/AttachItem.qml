import QtQuick
import Controls

Card {
    width: parent ? parent.width : 0
    height: 128

    IconButton { id: icon; objectName: "Icon"; x: Theme.gap; y: Theme.gap; width: 104; height: 104; iconSize: 104 }
    Label {
        objectName: "Name"
        anchors { left: icon.right; right: take.left; margins: Theme.margin }
        height: parent.height
        maximumLineCount: 1
        size: Theme.largeSize
        bold: true
    }
    Button {
        id: take

        objectName: "Take"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 140
        text: "领取"
        kind: "primary"
    }
}
