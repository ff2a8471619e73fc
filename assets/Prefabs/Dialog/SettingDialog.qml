import QtQuick
import Controls

Dialog {
    component Caption: Label {
        height: 36
        size: Theme.smallSize
        color: Theme.accent
    }
    component Option: Item {
        property alias text: toggle.text

        width: parent.width / 2
        height: 54

        CheckBox { id: toggle; objectName: "Toggle"; anchors.fill: parent }
    }
    // A label, and controls to its right.
    component Line: Item {
        property alias text: label.text

        width: parent.width
        height: 60

        Label { id: label; height: parent.height }
    }
    component Quality: CheckBox {
        width: parent.width / 4
        height: 54
    }

    DialogPanel {
        DialogTop { title: "设置" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.gap

            Grid {
                objectName: "Display"
                width: parent.width
                columns: 2

                Option { objectName: "AutoNextBoss"; text: "自动挑战下个魔王" }
                Option { objectName: "ShowHurtPerSecond"; text: "伤害按秒合计" }
                Option { objectName: "ShowBackground"; text: "隐藏战斗背景" }
                Option { objectName: "ShowAutoSellInfo"; text: "提示自动分解" }
                Option { objectName: "HeroBasePropShow"; text: "显示英雄基础属性" }
                Option { objectName: "EquipShow"; text: "显示装备基础属性" }
                Option { objectName: "ShowHeroOrder"; text: "显示英雄序号" }
                Option { objectName: "ShowEquipOrder"; text: "显示装备序号" }
                Option { objectName: "ShowPropArrow"; text: "显示属性对比箭头" }
                Option { objectName: "ShowEquipWidget"; text: "显示装备词条标记" }
                Option { objectName: "RongLianXiaoFei"; text: "熔炼消费确认" }
                Option { objectName: "JingLianXiaoFei"; text: "精炼消费确认" }
            }
            Divider {}
            Column {
                objectName: "Music"
                width: parent.width

                Line {
                    text: "音乐"

                    Slider { objectName: "MusicSlider"; anchors { fill: parent; leftMargin: 90 } }
                }
                Line {
                    text: "音效"

                    Slider { objectName: "EffectSlider"; anchors { fill: parent; leftMargin: 90 } }
                }
            }
            Divider {}
            Column {
                objectName: "ShowHurt"
                width: parent.width
                spacing: Theme.gap

                Line {
                    objectName: "Game"
                    text: "隐藏低于此值的伤害"

                    InputField {
                        objectName: "InputField"
                        anchors { right: unit.left; rightMargin: Theme.gap }
                        width: 190
                        height: parent.height
                        digitsOnly: true
                        maximumLength: 9
                        centered: true
                    }
                    Dropdown { id: unit; objectName: "Dropdown"; anchors.right: parent.right; width: 180; height: parent.height }
                }
                Line {
                    objectName: "HurtItem"
                    text: "显示伤害的英雄数(1~28)"

                    InputField {
                        objectName: "InputField"
                        anchors.right: parent.right
                        width: 180
                        height: parent.height
                        digitsOnly: true
                        maximumLength: 2
                        centered: true
                    }
                }
            }
            Divider {}
            Column {
                objectName: "Pick"
                width: parent.width

                Caption { text: "拾取的装备品质(未勾选的会自动分解)" }
                Grid {
                    objectName: "PickList"
                    width: parent.width
                    columns: 4

                    Quality { objectName: "Normal" }
                    Quality { objectName: "Good" }
                    Quality { objectName: "Excellent" }
                    Quality { objectName: "Master" }
                    Quality { objectName: "Legend" }
                    Quality { objectName: "Suit" }
                    Quality { objectName: "ShenQi" }
                }
            }
            Divider {}
            Line {
                objectName: "JumpBtn"
                text: "屏幕边距与弹窗大小"

                Button { objectName: "Display"; anchors.right: parent.right; width: 180; height: parent.height; text: "调整" }
            }
        }
        DialogBottom {
            Button { objectName: "Close"; width: 280; text: "确定"; kind: "primary" }
        }
    }
}
