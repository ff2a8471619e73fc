import QtQuick
import Controls

TapArea {
    id: row

    height: 238

    HeroBase { down: row.down }
    Item {
        objectName: "Upgrade"
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter; verticalCenterOffset: 12 }
        width: 180
        height: 104

        Button { id: button; objectName: "Button"; anchors.fill: parent; kind: "primary" }
        Label {
            objectName: "Text"
            anchors { fill: parent; margins: 8; topMargin: button.down ? 12 : 8 }
            color: button.face.text
            bold: true
            centered: true
            shrink: true
        }
    }
}
