import QtQuick
import Controls

Dialog {
    // A button with the stones that are left below its caption.
    component StoneButton: Button {
        id: button

        property alias stonesName: stones.objectName

        width: 290
        height: 96
        kind: "primary"
        label.anchors.bottomMargin: 36

        Label {
            id: stones

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            size: 22
            color: button.face.text
            centered: true
            shrink: true
        }
    }

    DialogPanel {
        DialogTop { title: "技能操作" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            Card {
                objectName: "UP"
                width: parent.width
                height: 148

                Item {
                    objectName: "Left"
                    x: 20
                    height: parent.height

                    Row {
                        objectName: "SkillInfo"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.margin

                        Picture { objectName: "Image"; width: 104; height: 104 }
                        Label { objectName: "Text"; height: 104; size: 26 }
                    }
                }
                Row {
                    objectName: "Right"
                    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }

                    StoneButton { objectName: "Button"; text: "提升上限"; stonesName: "Desc" }
                }
            }
            Label { text: "转换为下面的技能,等级和上限保持不变"; size: Theme.smallSize; color: Theme.muted }
            Card {
                width: parent.width
                height: choices.height + 2 * choices.y
                sunken: true

                ToggleGroup {
                    ScrollView {
                        id: choices

                        objectName: "SkillList"
                        x: 8
                        y: 8
                        width: parent.parent.width - 2 * x
                        height: content.height
                        columns: 5
                        spacing: 0
                    }
                }
            }
            StoneButton {
                objectName: "ChangeSkillBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "转换技能"
                stonesName: "Num"
            }
        }
    }
}
