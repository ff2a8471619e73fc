import QtQuick
import Controls
import "../Equip"
import "../Hero"

// The chosen hero and its slots across the top; below them the party on the left and the items on the right.
Item {
    id: page

    readonly property real gridsTop: heroEquip.y + heroEquip.height + 8
    readonly property real gridsHeight: bag.y - 8 - gridsTop

    component Operation: Button {
        height: 56
        size: 26
    }

    Item {
        objectName: "Top"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

        Card {
            id: heroEquip

            objectName: "HeroEquip"
            y: 8
            width: parent.width
            height: 136

            Item {
                objectName: "Content"
                anchors { fill: parent; margins: 8; bottomMargin: 0 }

                TapArea {
                    objectName: "SmallHeroInfo"
                    width: slots.x
                    height: 120

                    Avatar { id: avatar; anchors.verticalCenter: parent.verticalCenter; width: 104 }
                    Column {
                        objectName: "Info"
                        anchors { left: avatar.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 8

                        Label { objectName: "Name"; width: parent.width; size: 26; bold: true; shrink: true }
                        Label { objectName: "Attack"; width: parent.width; size: Theme.smallSize; color: Theme.accent; shrink: true }
                    }
                }
                Slots { id: slots; anchors.right: parent.right }
            }
        }
        Card {
            y: page.gridsTop
            width: 176
            height: page.gridsHeight
            sunken: true

            RecyclingList { objectName: "Controller"; anchors { fill: parent; margins: 4 } columns: 2; rowHeight: 118 }
        }
    }
    RecyclingList {
        id: items

        objectName: "Controller"
        x: 202
        y: page.gridsTop
        width: page.width - x - Theme.margin
        height: page.gridsHeight
        columns: 5
        rowHeight: 130
    }
    Label { anchors.centerIn: items; visible: items.rows === 0; text: "背包是空的,寻宝会带回装备"; color: Theme.faint }
    Column {
        id: bag

        objectName: "Package"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 8 }
        spacing: 6

        Row {
            objectName: "SearchProcess"

            Bar { objectName: "Image"; width: bag.width; height: 6; color: Theme.line }
        }
        Row {
            objectName: "Ops"

            Row {
                id: left

                objectName: "Left"
                spacing: 8

                Dropdown { objectName: "Sort"; width: 124; height: 56; size: 26 }
                Operation { objectName: "Combine"; width: 96; text: "合成" }
                Operation {
                    objectName: "Resource"
                    width: 140
                    text: "资源"
                    label.anchors.rightMargin: 62

                    Label { objectName: "Time"; x: 74; width: 58; height: parent.height; size: Theme.tinySize; color: Theme.accent; centered: true }
                }
            }
            Item {
                objectName: "Middle"
                width: bag.width - left.width - right.width
                height: 56

                Label { objectName: "ItemCount"; anchors { fill: parent; margins: 6 } size: 26; centered: true; shrink: true }
            }
            Row {
                id: right

                objectName: "Right"
                spacing: 8

                Operation { objectName: "Expand"; width: 96; text: "扩充" }
                Operation { objectName: "SellAll"; width: 96; text: "分解"; kind: "danger" }
            }
        }
    }
}
