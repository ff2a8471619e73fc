import QtQuick
import Controls

// The card of a hero in a list. Its row's button stands in the `buttonRoom` at its right.
Card {
    id: card

    property real buttonRoom: 204
    property bool down: false

    objectName: "HeroBase"
    anchors.fill: parent
    color: down ? Theme.raised : Theme.card

    Item {
        objectName: "Content"
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }

        Avatar {
            id: avatar

            anchors.verticalCenter: parent.verticalCenter
            z: 1
            width: Math.min(166, card.height - 48)
        }
        Column {
            id: props

            objectName: "Props"
            anchors { left: avatar.right; leftMargin: 20; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: card.height > 220 ? 4 : 0

            Item {
                width: props.width
                height: 46

                Label {
                    objectName: "Name"
                    anchors { fill: parent; rightMargin: card.buttonRoom - Theme.padding }
                    size: Theme.largeSize
                    bold: true
                    shrink: true
                }
                Figure {
                    objectName: "Level"
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - (card.buttonRoom + width) / 2 + Theme.gap
                    caption: "Lv"
                    color: Theme.muted
                }
            }
            Figure { objectName: "Attack"; width: props.width - card.buttonRoom; height: 36; caption: "攻击" }
            Row {
                Figure { id: speed; objectName: "Speed"; width: 124; height: 36; caption: "间隔" }
                Figure {
                    objectName: "Crit"
                    width: props.width - card.buttonRoom - speed.width + Theme.margin
                    height: 36
                    caption: "暴击"
                }
            }
            Row { objectName: "Skill"; width: props.width; height: 64; topPadding: 6; spacing: 8 }
        }
    }
}
