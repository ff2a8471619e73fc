import QtQuick
import Controls

Item {
    component Entry: TapArea {
        id: entry

        property alias text: caption.text

        width: 170
        height: 146

        Card { anchors.fill: parent; color: entry.down ? Theme.raised : Theme.card }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 78
            height: 78
            sprite: "Texture/Menu/" + entry.objectName
        }
        Label { id: caption; y: 100; width: parent.width; size: Theme.smallSize; centered: true }
    }

    Item {
        objectName: "Panel"
        anchors { fill: parent; margins: Theme.margin; bottomMargin: 6 }

        ScrollView {
            objectName: "MenuList"
            anchors { fill: parent; bottomMargin: version.height + 6 }
            columns: 4

            Entry { objectName: "Qiandao"; text: "每日签到" }
            Entry { objectName: "Rank"; text: "排行榜" }
            Entry { objectName: "CloudSave"; text: "云存档" }
            Entry { objectName: "FuliDuihuan"; text: "福利兑换" }
            Entry { objectName: "Gonggao"; text: "公告" }
            Entry { objectName: "BossTujian"; text: "魔王图鉴" }
            Entry { objectName: "ZhuangbeiTujian"; text: "装备图鉴" }
            Entry { objectName: "Shuoming"; text: "游戏说明" }
            Entry { objectName: "Setting"; text: "设置" }
            Entry { objectName: "Resolution"; text: "屏幕调整" }
            Entry { objectName: "HaoPing"; text: "给个好评" }
            Entry { objectName: "Thanks"; text: "致谢" }
            Entry { objectName: "Update"; text: "更新版本"; visible: false }
        }
        Row {
            id: version

            objectName: "Version"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 8

            Label { text: "余烬守望"; size: Theme.tinySize; color: Theme.faint }
            Label { objectName: "Code"; size: Theme.tinySize; color: Theme.faint }
        }
    }
}
