import QtQuick
import Controls

Dialog {
    component Entry: Card {
        property alias title: name.text
        property alias note: explanation.text

        width: parent.width
        height: 116

        Label { id: name; x: 20; y: 20; color: Theme.heading }
        Label { id: explanation; x: 20; y: 64; size: 22; color: Theme.muted }
    }
    component EntryButton: Button {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 140
    }

    DialogPanel {
        width: 660

        DialogTop { title: "功能" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.gap

            Entry {
                title: "批量转换技能"
                note: "把全队的一种技能换成另一种"

                EntryButton { objectName: "PiLiangZhuanHuan"; text: "转换"; kind: "primary" }
            }
            Entry {
                title: "升级倍数"
                note: "每按一次升级按钮提升的等级"

                EntryButton { objectName: "LevelNum" }
            }
        }
        DialogBottom {
            Button { objectName: "Button"; text: "关闭" }
        }
    }
}
