import QtQuick
import Controls

Rectangle {
    id: bar

    component PageTab: Switch {
        id: tab

        property string page
        property alias text: caption.text

        objectName: "Show" + page + "Tab"
        width: 150
        height: parent.height

        Rectangle {
            anchors.fill: parent
            visible: tab.isOn || tab.down
            color: Theme.raised

            Rectangle { width: parent.width; height: 4; visible: tab.isOn; color: Theme.accent }
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 58
            height: 58
            opacity: tab.isOn ? 1 : 0.6
            sprite: "Texture/Tab/" + tab.page
        }
        Label {
            id: caption

            y: 72
            width: parent.width
            size: Theme.smallSize
            color: tab.isOn ? Theme.text : Theme.muted
            centered: true
        }
    }

    height: 108
    color: Theme.backdrop

    ToggleGroup {
        Row {
            height: bar.height

            PageTab { page: "Fight"; text: "队伍"; isOn: true }
            PageTab { page: "Recruit"; text: "招募" }
            PageTab { page: "Bag"; text: "背包" }
            PageTab { page: "Shop"; text: "商店" }
            PageTab { page: "Menu"; text: "更多" }
        }
    }
}
