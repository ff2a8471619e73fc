import QtQuick

// The root of a dialog: it fills the screen and dims what lies behind it.
Item {
    anchors.fill: parent

    TapArea {
        objectName: "Mask"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.mask }
        // Lists behind a dialog stay where they are.
        WheelHandler {}
    }
}
