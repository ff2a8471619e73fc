import QtQuick
import Controls

// The name of an item, in a chip that ends with its chance.
Label {
    height: 38
    leftPadding: Theme.gap
    rightPadding: chance.width + Theme.gap + 6
    size: Theme.tinySize

    Rectangle { anchors.fill: parent; z: -1; radius: 8; color: Theme.raised }
    Label {
        id: chance

        objectName: "Text"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: "?%"
        size: Theme.tinySize
        color: Theme.muted
    }
}
