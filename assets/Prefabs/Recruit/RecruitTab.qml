import QtQuick
import Controls
import "../Hero"

Item {
    Item {
        id: top

        objectName: "Top"
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 68

        Button { objectName: "Filter"; width: 160; height: top.height; text: "过滤" }
        Row {
            objectName: "Reflush"
            anchors.right: parent.right
            spacing: 10

            Picture { width: 56; height: top.height; sprite: "Texture/Common/ZhaoJiLing" }
            Dropdown { objectName: "Dropdown"; width: 120; height: top.height }
            Button { objectName: "ReflushBtn"; width: 200; height: top.height; size: Theme.smallSize }
        }
    }
    RecyclingList {
        id: list

        objectName: "RecruitList"
        anchors { left: top.left; right: top.right; top: top.bottom; topMargin: 10; bottom: bottom.top }
        rowHeight: 216
    }
    Label {
        objectName: "Empty"
        anchors.fill: list
        text: "没有可招募的英雄\n刷新一次,或放宽过滤条件"
        color: Theme.faint
        centered: true
        wrap: true
    }
    Item {
        id: bottom

        objectName: "Bottom"
        anchors { left: top.left; right: top.right; bottom: parent.bottom }
        height: 52

        Figure { objectName: "ColdDown"; width: 360; height: parent.height; caption: "免费刷新" }
        Label {
            anchors { right: number.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: "队伍人数"
            size: 26
            color: Theme.muted
        }
        PartySize { id: number; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
}
