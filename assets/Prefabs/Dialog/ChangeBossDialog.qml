import QtQuick
import Controls
import ".."

Dialog {
    DialogPanel {
        DialogTop {
            title: "选择魔王"

            Label { objectName: "Round"; height: 70; color: Theme.accent }
        }
        RecyclingList {
            objectName: "Scroll"
            width: parent.width
            height: 930
            rowHeight: 218
        }
        Label {
            objectName: "Notice"
            width: parent.width
            height: 68
            size: Theme.smallSize
            color: Theme.muted

            Button {
                objectName: "Expand"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 180
                text: "扩充次数"
            }
        }
        DialogBottom {
            spacing: Theme.margin

            Button { objectName: "PreBtn"; width: 180; height: 84; text: "上一幻境" }
            Button {
                id: refresh

                objectName: "Reflush"
                width: 272
                height: 84
                kind: "primary"
                text: "刷新技能"
                label { rightPadding: times.width; bottomPadding: time.visible ? 26 : 0 }

                Label {
                    id: times

                    objectName: "Times"
                    x: (refresh.width + refresh.label.contentWidth - width) / 2 + 4
                    height: refresh.height - refresh.label.bottomPadding
                    color: refresh.face.text
                }
                Label {
                    id: time

                    objectName: "Time"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    size: Theme.smallSize
                    color: refresh.face.text
                }
            }
            Button { objectName: "NextBtn"; width: 180; height: 84; text: "下一幻境" }
        }

        overlay: [
            BossSkillDesc {},
            Item {
                objectName: "ConfirmDialog"
                anchors.fill: parent
                visible: false

                TapArea {
                    objectName: "Mask"
                    anchors.fill: parent

                    Rectangle { anchors.fill: parent; radius: 24; color: Theme.mask }
                    WheelHandler {}
                }
                DialogPanel {
                    width: 620

                    DialogTop { title: "确认操作" }
                    Label {
                        objectName: "Text"
                        width: parent.width
                        height: 120
                        text: "注意:所有幻境Boss的技能将会变化并且血量回满."
                        wrap: true
                        centered: true
                    }
                    DialogBottom {
                        PayButton { objectName: "Video"; text: "观看视频"; sprite: "Texture/Common/Video" }
                        PayButton { objectName: "Diamond"; kind: "primary"; sprite: "Texture/Common/Diamond" }
                    }
                }
            }
        ]
    }

    component PayButton: Button {
        property alias sprite: icon.sprite

        width: 240
        label.leftPadding: 44

        Picture { id: icon; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44 }
    }
}
