import QtQuick
import Controls

Card {
    width: parent.width
    height: 76

    Label {
        objectName: "PropItem"
        x: Theme.padding
        height: parent.height
        size: Theme.largeSize

        Label { objectName: "Value"; x: 130; height: parent.height; size: Theme.largeSize }
    }
    CheckBox {
        objectName: "LockToggle"
        anchors { right: parent.right; rightMargin: Theme.gap }
        height: parent.height
        text: "锁定"
    }
}
