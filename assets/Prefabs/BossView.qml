import QtQuick
import Controls

// The battle. It takes whatever height it is given, and keeps its left and right edges free for side buttons.
Item {
    id: view

    // Where the boss's feet are, and below what its head has to stay.
    readonly property real ground: height - Math.round(height * 0.06)
    readonly property real headroom: skills.y + 36
    // How much of its left and right edges the side buttons cover.
    property real sideInset: 0
    // What the damage texts keep from what they must not cover.
    readonly property real textGap: 6

    objectName: "Boss"
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.card }
            GradientStop { position: 1; color: Theme.page }
        }
    }
    Picture {
        // The lit spot of every background, which the boss stands on, is this far down.
        readonly property real spot: 0.82
        readonly property real zoom: Math.max(1, view.ground / (720 * spot))

        objectName: "Background"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(view.ground - height * spot)
        width: 750 * zoom
        height: 720 * zoom
    }
    TapArea { objectName: "ClickArea"; anchors.fill: parent }

    Item {
        objectName: "DisplayArea"
        anchors.fill: parent

        Item {
            id: body

            objectName: "Content"
            anchors.horizontalCenter: parent.horizontalCenter
            y: view.ground - height
            width: height
            height: Math.max(120, Math.min(440, view.ground - view.headroom))
            transformOrigin: Item.Bottom

            Picture {
                // Goes from 0 to 1 as the boss arrives.
                property real presence: 1

                objectName: "Image"
                anchors.fill: parent
                opacity: presence
                scale: 0.8 + 0.2 * presence
                transformOrigin: Item.Bottom
            }
        }
        FloatHurt { objectName: "FloatHurt"; anchors.fill: parent }
        Heading {
            objectName: "Name"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            height: 54
            outlined: true
        }
        Column {
            id: bars

            objectName: "HP"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 5

            Bar {
                objectName: "Image"
                width: 480
                height: 36
                tint: Theme.health

                Label { objectName: "Text"; anchors.fill: parent; size: Theme.smallSize; centered: true; outlined: true }
            }
            Item {
                objectName: "Timeline"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                height: 28

                Bar { objectName: "Image"; anchors.fill: parent; tint: Theme.time }
                Label { objectName: "TimeText"; anchors.fill: parent; size: Theme.tinySize; centered: true; outlined: true }
            }
        }
        Heading {
            objectName: "ColdDown"
            anchors.centerIn: parent
            visible: false
            outlined: true
        }
    }

    Item { objectName: "AssistArea"; anchors.fill: parent }

    Item {
        objectName: "FloatArea"
        anchors.fill: parent

        // Each hero whose hits show has a lane of its own, side by side in the room that the boss's bars, the side
        // buttons and the battle's buttons leave, and its texts rise from the lane's foot. Every other lane's foot
        // stands a text higher, so that neighbours who strike together do not read as one line.
        Item {
            id: floatPoints

            // Set by the screen: one for each hero whose hits show.
            property int lanes: 0
            // A plain hit's two lines.
            readonly property real stagger: Math.round(Theme.hurtSize * 2.2)

            objectName: "AutoClickFloat"
            anchors {
                fill: parent
                topMargin: skills.y + skills.height + view.textGap
                leftMargin: view.sideInset + view.textGap
                rightMargin: view.sideInset + view.textGap
                bottomMargin: view.height - buttons.y - chooser.y + view.textGap
            }

            Repeater {
                model: floatPoints.lanes

                Item {
                    required property int index
                    readonly property real laneWidth: floatPoints.width / floatPoints.lanes

                    objectName: index
                    x: Math.round(index * laneWidth)
                    width: Math.round((index + 1) * laneWidth) - x
                    height: floatPoints.height - (index % 2) * floatPoints.stagger
                }
            }
        }
        Item { objectName: "BossFloat"; x: view.width / 2; y: body.y + body.height * 0.8 }
    }

    Item {
        id: buttons

        objectName: "ButtonArea"
        anchors { fill: parent; margins: Theme.margin }

        Column {
            id: chooser

            objectName: "Left"
            anchors { left: parent.left; bottom: parent.bottom }

            Button { objectName: "ChooseBoss"; width: 170; text: "选择魔王" }
        }
        Column {
            objectName: "Right"
            anchors { right: parent.right; bottom: parent.bottom }

            Button { objectName: "NextBoss"; width: 170; text: "下一个"; kind: "primary" }
        }
    }

    Item {
        objectName: "Skill"
        anchors.fill: parent
        z: 1

        Row {
            id: skills

            objectName: "Container"
            anchors.horizontalCenter: parent.horizontalCenter
            y: bars.y + 78
            height: 54
            spacing: 8
        }
        BossSkillDesc {}
    }
}
