import QtQuick
import Controls

Item {
    component SortButton: Button {
        property bool isChosen: false

        width: 162
        kind: isChosen ? "primary" : "plain"
    }

    Item {
        id: top

        objectName: "TopButton"
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 58

        Row {
            id: buttons

            spacing: 10

            Item {
                objectName: "Order"
                width: 130
                height: top.height

                Button { objectName: "Button"; anchors.fill: parent; text: "排序" }
            }
            Item {
                objectName: "TeamInfo"
                width: 160
                height: top.height

                Button { objectName: "Button"; anchors.fill: parent; text: "团队加成" }
            }
            Button { objectName: "Gongneng"; width: 130; height: top.height; text: "功能" }
        }
        PartySize {
            x: (buttons.width + step.x - width) / 2
            anchors.verticalCenter: parent.verticalCenter
        }
        Button {
            id: step

            objectName: "LevelNum"
            anchors.right: parent.right
            width: 128
            height: top.height
        }
    }
    RecyclingList {
        id: list

        objectName: "HeroList"
        anchors { left: top.left; right: top.right; top: top.bottom; topMargin: 10; bottom: parent.bottom }
        rowHeight: 250
    }
    TapArea {
        objectName: "SortPanel"
        anchors.fill: list
        visible: false

        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.page, 0.7) }
        Card {
            width: parent.width
            height: keys.height + 2 * Theme.margin
            color: Theme.panel
            border.color: Theme.rim

            Grid {
                id: keys

                anchors.centerIn: parent
                columns: 4
                spacing: Theme.gap

                SortButton { objectName: "Order"; text: "编号" }
                SortButton { objectName: "Level"; text: "等级" }
                SortButton { objectName: "Attack"; text: "攻击" }
                SortButton { objectName: "Speed"; text: "攻速" }
                SortButton { objectName: "Crit"; text: "暴击机率" }
                SortButton { objectName: "CritHurt"; text: "暴击伤害" }
                SortButton { objectName: "Skill"; text: "技能等级" }
            }
        }
    }
}
