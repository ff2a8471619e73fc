import QtQuick
import Controls
import "../Hero"

TapArea {
    id: cell

    property bool isChosen: false

    component Line: Label {
        width: cell.width - 8
        height: 21
        size: 18
        centered: true
    }

    height: 116

    Card {
        anchors { fill: parent; margins: 1 }
        visible: cell.isChosen || cell.down
        radius: 10
        color: Theme.raised
        border.color: Theme.accent
    }
    Avatar { anchors.horizontalCenter: parent.horizontalCenter; y: 5; width: 66 }
    Column {
        objectName: "Info"
        x: 4
        y: 71

        Line { objectName: "Name" }
        Line { objectName: "Attack"; color: Theme.muted; shrink: true }
    }
}
