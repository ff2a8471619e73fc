import QtQuick
import Controls

Dialog {
    component PageButton: IconButton {
        width: 120
        iconSize: 44

        Card { anchors.fill: parent; z: -1 }
    }

    DialogPanel {
        width: 690

        DialogTop { title: "创建角色"; closable: false }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: 20

            InputField {
                objectName: "InputField"
                width: parent.width
                height: 76
                placeholder: "守望者,留下你的名字"
                maximumLength: 12
                centered: true
            }
            ToggleGroup {
                objectName: "Sex"
                width: parent.width

                Tab { objectName: "Male"; width: (parent.width - Theme.gap) / 2; text: "男" }
                Tab { objectName: "Female"; anchors.right: parent.right; width: (parent.width - Theme.gap) / 2; text: "女" }
            }
            ToggleGroup {
                id: avatars

                readonly property real cell: (width - 4 * Theme.gap) / 5

                objectName: "AvatarChoose"
                width: parent.width
                height: 3 * cell + 2 * Theme.gap

                Repeater {
                    model: 15

                    Switch {
                        id: avatar

                        objectName: "Toggle_" + (index + 1)
                        x: index % 5 * (avatars.cell + Theme.gap)
                        y: Math.floor(index / 5) * (avatars.cell + Theme.gap)
                        width: avatars.cell
                        height: avatars.cell

                        Picture { objectName: "Background"; anchors { fill: parent; margins: 4 } }
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: "transparent"
                            border { color: avatar.isOn ? Theme.accent : Theme.line; width: avatar.isOn ? 7 : 4 }
                        }
                        Card {
                            anchors { right: parent.right; bottom: parent.bottom }
                            visible: avatar.isOn
                            width: 40
                            height: 40
                            radius: 8
                            sunken: true
                            border.color: Theme.accent

                            Picture { anchors { fill: parent; margins: 6 } sprite: "Texture/Common/Check" }
                        }
                    }
                }
            }
            Item {
                objectName: "DirecButton"
                width: parent.width
                height: Theme.controlHeight

                PageButton { objectName: "PrePage"; sprite: "Texture/Common/ArrowLeft" }
                Label { anchors.centerIn: parent; text: "选择你的头像"; color: Theme.muted }
                PageButton { objectName: "NextPage"; anchors.right: parent.right; sprite: "Texture/Common/ArrowRight" }
            }
            Divider {}
            Row {
                objectName: "Privacy"
                anchors.horizontalCenter: parent.horizontalCenter
                rightPadding: link.width

                Row {
                    objectName: "Read"

                    CheckBox {
                        objectName: "Toggle"
                        text: "我已阅读并同意"

                        TapArea {
                            id: link

                            objectName: "Link"
                            x: parent.width
                            width: linkText.width
                            height: parent.height

                            Label { id: linkText; height: parent.height; text: "《隐私条款》"; color: Theme.info }
                        }
                    }
                }
            }
        }
        DialogBottom {
            Button { objectName: "Cloud"; width: 260; height: 76; text: "恢复云存档" }
            Button { objectName: "Confirm"; width: 260; height: 76; text: "开始守望"; kind: "primary" }
        }
    }
}
