import QtQuick

// A dialog's "Top": its "Title", and its "Close" unless it must be answered.
Item {
    property alias title: heading.text
    property alias closable: close.visible

    objectName: "Top"
    width: parent.width
    height: 76

    Heading {
        id: heading

        objectName: "Title"
        anchors { fill: parent; leftMargin: 64; rightMargin: 64; bottomMargin: 6 }
        centered: true
        shrink: true
    }
    Divider { anchors.bottom: parent.bottom; tint: Theme.accent }
    IconButton {
        id: close

        objectName: "Close"
        anchors { right: parent.right; rightMargin: -Theme.gap }
        width: 72
        height: 68
        iconSize: 38
        sprite: "Texture/Common/Close"
    }
}
