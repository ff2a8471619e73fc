import QtQuick
import Controls

// A hero's four slots. The cell of a worn item covers its slot's silhouette.
Row {
    objectName: "Equips"

    Repeater {
        model: ["武器", "护甲", "靴子", "戒指"]

        Item {
            id: slot

            required property int index
            required property string modelData
            readonly property bool isEmpty: children.length === 2

            objectName: "Slot_" + (index + 1)
            width: 112
            height: 126

            Card {
                x: 8
                width: 96
                height: 96
                radius: 10
                sunken: true

                Picture { anchors { fill: parent; margins: 12 } sprite: "Texture/Common/" + slot.objectName }
            }
            Label {
                anchors { fill: parent; topMargin: 96 }
                visible: slot.isEmpty
                text: slot.modelData
                size: Theme.tinySize
                color: Theme.faint
                centered: true
            }
        }
    }
}
