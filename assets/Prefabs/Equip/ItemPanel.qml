import QtQuick
import Controls
import "../Hero"

// All that there is to say about one item. The main panel adds its buttons at the three places below.
Rectangle {
    id: panel

    property alias topButtons: topRow.data
    property alias itemButtons: buttons.data
    default property alias bottomButtons: column.data

    component Fact: Figure {
        width: parent.width
        height: 38
    }

    height: column.height + 2 * column.y
    radius: 20
    color: Theme.panel
    border { color: Theme.rim; width: 3 }

    // Keeps taps on the panel from reaching the mask.
    MouseArea { anchors.fill: parent }
    Column {
        id: column

        x: Theme.margin
        y: Theme.margin
        width: panel.width - 2 * x
        spacing: 10

        Item {
            objectName: "Top"
            width: parent.width
            height: 52

            Heading { objectName: "Name"; width: topRow.x; height: parent.height; size: 36; shrink: true }
            Row { id: topRow; anchors { right: parent.right; rightMargin: -6 } }
        }
        Column {
            objectName: "BaseInfo"

            Column {
                objectName: "Content"
                spacing: 10

                Row {
                    spacing: Theme.margin

                    ItemBase { id: icon; objectName: "EquipImage"; width: 114; interactable: false }
                    Column {
                        objectName: "Info"
                        width: column.width - icon.width - Theme.margin

                        Fact { objectName: "Quality"; caption: "品质" }
                        Fact { objectName: "Level"; caption: "等级" }
                        Fact { objectName: "Enhance"; caption: "强化" }
                    }
                }
                Item { id: buttons; objectName: "Buttons"; width: column.width; height: 72 }
            }
        }
        Divider {}
        Column { objectName: "PropInfo"; width: parent.width }
        Label { objectName: "SuitInfo"; width: parent.width; size: 22; wrap: true; lineHeight: 1.05 }
        Label { objectName: "Price"; width: parent.width; size: 22; color: Theme.faint; shrink: true }
    }
}
