import QtQuick
import Controls

// The tooltip of boss skills. It may stand anywhere in its parent.
Item {
    id: tooltip

    // The lower edge of the icon that it describes.
    property real below: 0

    objectName: "Desc"
    anchors.fill: parent
    visible: false

    Card {
        objectName: "Panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(tooltip.below + Theme.gap, tooltip.height - height)
        width: 520
        height: desc.y + desc.height + Theme.margin
        border.color: Theme.accent

        Picture { id: icon; objectName: "Image"; x: 20; y: Theme.margin; width: 64; height: 64 }
        Heading {
            objectName: "Name"
            anchors { left: icon.right; leftMargin: Theme.margin; verticalCenter: icon.verticalCenter }
            size: Theme.largeSize
        }
        Label {
            objectName: "Level"
            anchors { right: desc.right; verticalCenter: icon.verticalCenter }
            size: Theme.smallSize
            color: Theme.muted
        }
        Label {
            id: desc

            objectName: "Desc"
            anchors { left: icon.left; top: icon.bottom; topMargin: Theme.gap }
            width: parent.width - 2 * icon.x
            size: Theme.smallSize
            wrap: true
        }
    }
}
