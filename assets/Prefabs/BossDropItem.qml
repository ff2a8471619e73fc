import QtQuick
import Controls

// The name of an item, in a chip that ends with its chance; or, without a chance, how many more there are.
Label {
    property bool hasChance: true

    height: 38
    leftPadding: Theme.gap
    rightPadding: hasChance ? chance.width + Theme.gap + 6 : Theme.gap
    size: Theme.tinySize

    Rectangle { anchors.fill: parent; z: -1; radius: 8; color: Theme.raised }
    Label {
        id: chance

        objectName: "Text"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: parent.hasChance
        text: "?%"
        size: Theme.tinySize
        color: Theme.muted
    }
}
