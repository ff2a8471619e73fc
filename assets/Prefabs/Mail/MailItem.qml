import QtQuick
import Controls

TapArea {
    id: row

    width: parent ? parent.width : 0
    height: 160

    Card { anchors.fill: parent; color: row.down ? Theme.raised : Theme.card }
    Label { objectName: "Title"; x: Theme.margin; y: Theme.gap; width: arrow.x - x; height: 44; color: Theme.heading; bold: true }
    Row { objectName: "ItemList"; x: Theme.margin; y: 64; width: 6 * 88; spacing: 8; clip: true }
    Picture {
        id: arrow

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        sprite: "Texture/Common/ArrowRight"
    }
}
