import QtQuick
import Controls

Dialog {
    component Caption: Label {
        size: Theme.smallSize
        color: Theme.muted
    }

    DialogPanel {
        DialogTop {
            title: "招募过滤"

            IconButton { objectName: "ShuoMingBtn"; iconSize: 44; sprite: "Texture/Common/Help" }
        }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            Column {
                objectName: "NormalFilter"
                width: parent.width
                spacing: 6

                Caption { text: "品质" }
                Row { objectName: "QualifyChoose"; width: parent.width }
                Caption { text: "技能数量" }
                Row { objectName: "SkillNumChoose"; width: parent.width }
            }
            Divider {}
            Column {
                objectName: "SkillFilter"
                width: parent.width
                spacing: Theme.gap

                Caption { text: "想要的技能,以及它的最低上限" }
                ScrollView {
                    objectName: "List"
                    width: parent.width
                    height: content.height
                    columns: 2
                    spacing: 6
                    content.columnSpacing: Theme.padding
                }
            }
        }
        DialogBottom {
            Button { objectName: "Confirm"; text: "确定"; kind: "primary" }
        }
    }
    Dialog {
        objectName: "ShuoMingDialog"
        visible: false

        DialogPanel {
            id: help

            // Degrees about its upright axis.
            property real turn: 0

            width: 660
            transform: Scale { origin.x: help.width / 2; xScale: Math.cos(help.turn * Math.PI / 180) }

            DialogTop { title: "过滤说明"; closable: false }
            Label {
                width: parent.width
                wrap: true
                text: "招募列表只显示满足全部条件的英雄:\n" +
                      "1. 品质和技能数量都已勾选。\n" +
                      "2. 至少拥有一个勾选的技能。\n" +
                      "3. 每个技能的上限都不低于右侧填写的数字,没有勾选的技能也要满足。\n\n" +
                      "被过滤的英雄不会消失,在下次刷新前放宽条件就能再看到。"
            }
            Button {
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "我知道了"
                kind: "primary"
            }
        }
    }
}
