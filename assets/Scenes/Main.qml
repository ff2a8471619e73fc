import QtQuick
import Controls
import "../Prefabs"
import "../Prefabs/Assist"
import "../Prefabs/Bag"
import "../Prefabs/Hero"
import "../Prefabs/Mail"
import "../Prefabs/Rank"
import "../Prefabs/Recruit"
import "../Prefabs/Shell"
import "../Prefabs/Shop"
import "../Prefabs/Title"

Scene {
    Item {
        id: layout

        // Room for a notch above and for a gesture bar below.
        property real topInset: 0
        property real bottomInset: 0

        objectName: "Layout"
        anchors { fill: parent; topMargin: topInset; bottomMargin: bottomInset }

        BossView {
            id: battle

            // The side bars end above the battle's buttons, and shrink where large insets leave them no room.
            readonly property real sideBarTop: Math.max(6, height - 430)
            readonly property real sideBarScale: Math.min(1, (height - 96) / 340)

            anchors { top: topBar.bottom; left: parent.left; right: parent.right }
            height: Math.round(Math.min(700, (bottomMenu.y - y) / 2))
            sideInset: Math.max(leftSideBar.anchors.leftMargin + leftSideBar.width * sideBarScale,
                                rightSideBar.anchors.rightMargin + rightSideBar.width * sideBarScale)
        }

        Column {
            id: leftSideBar

            objectName: "LeftSideBar"
            anchors { top: battle.top; topMargin: battle.sideBarTop; left: parent.left; leftMargin: 8 }
            scale: battle.sideBarScale
            transformOrigin: Item.TopLeft
            spacing: 6

            Treasure { objectName: "Treasure" }
            AssistWidget { objectName: "Assist" }
            MailWidget { objectName: "Mail" }
        }

        Column {
            id: rightSideBar

            objectName: "RightSideBar"
            anchors { top: battle.top; topMargin: battle.sideBarTop; right: parent.right; rightMargin: 8 }
            scale: battle.sideBarScale
            transformOrigin: Item.TopRight
            spacing: 6

            SideButton { objectName: "ShenDian"; sprite: "Texture/Side/ShenDian"; text: "神殿" }
            RankButton { objectName: "Rank" }
            TitleWidget { objectName: "Title" }
        }

        Item {
            objectName: "TabContent"
            anchors { top: battle.bottom; bottom: bottomMenu.top; left: parent.left; right: parent.right }

            FightTab { objectName: "FightTab"; anchors.fill: parent }

            RecruitTab { objectName: "RecruitTab"; anchors.fill: parent; visible: false }

            BagTab { objectName: "BagTab"; anchors.fill: parent; visible: false }

            ShopTab { objectName: "ShopTab"; anchors.fill: parent; visible: false }

            MenuTab { objectName: "MenuTab"; anchors.fill: parent; visible: false }
        }

        TopBar { id: topBar; objectName: "TopBar"; width: parent.width }

        Item {
            objectName: "Info"
            x: 490
            width: 176
            height: topBar.height

            Item {
                objectName: "RoundInfo"
                anchors.fill: parent

                Heading { objectName: "Text"; anchors.fill: parent; size: 38; centered: true; shrink: true }
            }
        }

        BottomMenu { id: bottomMenu; objectName: "BottomMenu"; anchors.bottom: parent.bottom; width: parent.width }
    }
}
