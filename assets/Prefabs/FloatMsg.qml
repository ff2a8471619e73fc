import QtQuick
import Controls

Rectangle {
    // From 0 when it appears to 1 when it goes.
    property real age: 0

    anchors.horizontalCenter: parent.horizontalCenter
    width: label.contentWidth + 2 * Theme.padding
    height: label.height + 2 * Theme.gap
    radius: 28
    color: Theme.page
    border { color: Theme.rim; width: Theme.stroke }
    opacity: Math.min(1, (1 - age) * 20)

    Label {
        id: label

        objectName: "Text"
        anchors.centerIn: parent
        width: 640
        wrap: true
        lineHeight: 1
        maximumLineCount: 4
        elide: Text.ElideRight
        centered: true
    }
}
