import QtQuick
import Controls

// A portrait in the frame of its hero's quality.
Item {
    objectName: "Avatar"
    height: width

    Rectangle {
        objectName: "Mask"
        anchors { fill: parent; margins: 4 }
        color: Theme.well

        Picture { objectName: "Image"; anchors.fill: parent }
    }
    Picture { objectName: "Frame"; anchors.fill: parent }
}
