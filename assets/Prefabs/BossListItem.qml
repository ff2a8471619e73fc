import QtQuick
import Controls

Item {
    id: row

    property bool isOpen: false

    height: 206

    Card { anchors.fill: parent; sunken: !row.isOpen }
    Picture {
        anchors.centerIn: parent
        visible: !row.isOpen
        width: 64
        height: 64
        opacity: 0.35
        sprite: "Texture/Common/lock_red"
    }
    Item {
        anchors { fill: parent; margins: Theme.gap }
        visible: row.isOpen

        Card {
            id: portrait

            objectName: "Left"
            width: 136
            height: 136
            sunken: true

            Picture { objectName: "Image"; anchors.fill: parent }
        }
        Item {
            objectName: "Content"
            anchors { fill: parent; leftMargin: portrait.width + Theme.margin }

            Heading { objectName: "Name"; height: 50; size: Theme.largeSize }
            Fact {
                objectName: "Level"
                y: 56
                caption: "等级"

                Row { objectName: "Skill"; anchors.right: parent.right; y: -56; height: 50; spacing: 6 }
            }
            Fact { objectName: "HP"; y: 96; caption: "生命" }
            Label {
                anchors { right: parent.left; rightMargin: Theme.margin; bottom: parent.bottom }
                width: portrait.width
                height: 38
                text: "可能掉落"
                size: Theme.tinySize
                color: Theme.muted
                centered: true
            }
            // Every drop, in a row that is swiped sideways; an edge fades where there are more beyond it.
            ScrollView {
                id: drops

                objectName: "Scroll"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 38
                horizontal: true
                spacing: 8
            }
            MoreHint {
                objectName: "MoreBefore"
                anchors { left: drops.left; bottom: drops.bottom }
                height: drops.height
                visible: drops.hasMoreBefore
                isAfter: false
            }
            MoreHint {
                objectName: "MoreAfter"
                anchors { right: drops.right; bottom: drops.bottom }
                height: drops.height
                visible: drops.hasMoreAfter
            }
        }
        Item {
            objectName: "Right"
            anchors { fill: parent; topMargin: 66 }

            Button { objectName: "ChallengeBtn"; anchors.right: parent.right; width: 150; text: "挑战"; kind: "primary" }
        }
    }

    component MoreHint: Rectangle {
        property bool isAfter: true

        width: 64
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: isAfter ? "transparent" : Theme.card }
            GradientStop { position: 0.55; color: Theme.card }
            GradientStop { position: 1; color: isAfter ? Theme.card : "transparent" }
        }

        Label {
            anchors { fill: parent; leftMargin: isAfter ? 30 : 0; rightMargin: isAfter ? 0 : 30 }
            text: isAfter ? "›" : "‹"
            size: Theme.largeSize
            color: Theme.accent
            centered: true
        }
    }

    component Fact: Item {
        property alias caption: captionLabel.text

        width: parent.width
        height: 36

        Label { id: captionLabel; height: parent.height; size: Theme.smallSize; color: Theme.muted }
        Label { objectName: "Text"; x: 60; height: parent.height }
    }
}
