import QtQuick
import Controls

Item {
    width: parent.width
    height: 40

    Label { id: name; objectName: "Name"; height: parent.height; size: 26; color: Theme.muted }
    Label {
        objectName: "Value"
        anchors { fill: parent; leftMargin: name.width + Theme.gap; rightMargin: Theme.padding }
        horizontalAlignment: Text.AlignRight
        size: 26
        shrink: true
    }
}
