import QtQuick

// Of the switches anywhere within it, only one is on.
Item {
    readonly property bool isToggleGroup: true
    property Item chosen: null

    implicitWidth: children.length ? children[0].implicitWidth : 0
    implicitHeight: children.length ? children[0].implicitHeight : 0
}
