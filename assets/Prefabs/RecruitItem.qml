import QtQuick
import Controls
import "Hero"

TapArea {
    id: row

    height: 204

    HeroBase { down: row.down }
    Button {
        id: hire

        property bool canHire: false

        objectName: "Recruit"
        anchors { right: parent.right; rightMargin: 18; bottom: parent.bottom; bottomMargin: 30 }
        width: 180
        height: 104
        kind: canHire ? "primary" : "plain"
        size: Theme.smallSize
        label.anchors.topMargin: 42

        Label {
            y: 14
            width: parent.width
            text: "招募"
            size: Theme.largeSize
            color: hire.face.text
            bold: true
            centered: true
        }
    }
}
