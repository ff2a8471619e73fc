import QtQuick
import Controls
import "../Equip"
import "../Hero"

Dialog {
    component Line: Figure {
        width: parent.width
        height: 48
        size: Theme.bodySize
    }
    component Prop: Figure {
        width: (parent.width - parent.columnSpacing) / 2
        height: 44
    }
    component SmallButton: Button {
        width: 112
        height: 48
        size: 26
    }

    DialogPanel {
        spacing: Theme.margin

        DialogTop {
            Item {
                objectName: "Name"
                anchors { fill: parent; leftMargin: 64; rightMargin: 64; bottomMargin: 6 }

                Heading {
                    objectName: "Text"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 100)
                    centered: true
                    shrink: true

                    Picture {
                        objectName: "Image"
                        anchors { left: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: 34
                        height: 34
                        sprite: "Texture/Common/Edit"
                    }
                }
                TapArea { objectName: "Frame"; anchors.fill: parent }
            }
        }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            Row {
                objectName: "Head"
                width: parent.width
                spacing: Theme.padding

                Avatar { id: avatar; width: 192 }
                Column {
                    objectName: "Info"
                    width: parent.width - avatar.width - parent.spacing

                    Line { objectName: "Level"; caption: "等级" }
                    Line {
                        objectName: "Qualify"
                        caption: "品质"

                        SmallButton { objectName: "Upgrade"; text: "升阶"; kind: "primary" }
                    }
                    Line { objectName: "ZhanLi"; caption: "战力"; color: Theme.accent }
                    Line {
                        objectName: "Order"
                        caption: "编号"

                        SmallButton { objectName: "ChangeOrder"; text: "修改" }
                    }
                }
            }
            Card {
                width: parent.width
                height: props.height + 2 * props.y
                sunken: true

                Grid {
                    id: props

                    objectName: "Props"
                    x: Theme.margin
                    y: 8
                    width: parent.width - 2 * x
                    columns: 2
                    columnSpacing: Theme.margin

                    Prop { objectName: "Attack"; caption: "攻击" }
                    Prop { objectName: "Speed"; caption: "攻速" }
                    Prop { objectName: "Crit"; caption: "暴击" }
                    Prop { objectName: "AttackInterval"; caption: "间隔" }
                    Prop { objectName: "CritHurt"; caption: "爆伤" }
                    Prop {
                        objectName: "SkillPoint"
                        caption: "技能点"
                        color: Theme.good

                        IconButton { objectName: "Notice"; width: 56; height: 48; iconSize: 36; sprite: "Texture/Common/Help" }
                    }
                }
            }
            Item {
                objectName: "Skill"
                width: parent.width
                height: skills.height

                ScrollView {
                    id: skills

                    objectName: "Scroll"
                    width: parent.width
                    height: Math.min(content.height, 480)
                    spacing: 8
                }
            }
            Slots { anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.padding }
            DialogBottom {
                Button { objectName: "Fire"; text: "解雇"; kind: "danger" }
            }
        }
    }
}
