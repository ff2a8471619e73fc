import QtQuick
import Controls
import "../Equip"

// A recipe: its materials, an arrow and its result. The button takes the arrow's place when it can be made.
Card {
    component Place: Item {
        width: 106
        height: 126

        EquipmentItem { objectName: "Item"; width: parent.width }
        Rectangle { objectName: "Mask"; anchors.fill: parent; color: Qt.alpha(Theme.card, 0.6) }
    }

    width: parent.width
    height: 146

    Item {
        objectName: "Formula"
        anchors { fill: parent; margins: 8; topMargin: 14 }

        Row {
            Place { objectName: "Item_1"; visible: false }
            Place { objectName: "Item_2"; visible: false }
            Place { objectName: "Item_3"; visible: false }
            Place { objectName: "Item_4"; visible: false }
        }
        Place { objectName: "Result"; anchors.right: parent.right }
    }
    Picture { anchors.centerIn: combine; width: 40; height: 40; opacity: 0.5; sprite: "Texture/Common/ArrowRight" }
    Button {
        id: combine

        objectName: "CombineBtn"
        anchors { right: parent.right; rightMargin: 120 }
        y: 30
        width: 104
        text: "合成"
        kind: "primary"
    }
}
