import QtQuick

// The root of a scene. Dialogs lie over its children, and toasts over those.
Rectangle {
    objectName: "UI"
    anchors.fill: parent
    color: Theme.page

    Item { objectName: "Dialog"; anchors.fill: parent; z: 1 }
    Item { objectName: "FloatArea"; anchors.fill: parent; z: 3 }
}
