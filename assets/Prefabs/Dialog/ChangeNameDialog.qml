import QtQuick
import Controls

Dialog {
    DialogPanel {
        width: 600

        DialogTop { title: "英雄改名" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            InputField { objectName: "InputField"; width: parent.width; placeholder: "输入新的名字"; centered: true }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Picture { width: 44; height: 44; sprite: "Texture/Common/GaiMingKa" }
                Label { height: 44; text: "需要1张改名卡"; size: Theme.smallSize; color: Theme.muted }
            }
        }
        DialogBottom {
            Button { objectName: "Cancel"; text: "取消" }
            Button { objectName: "Confirm"; text: "确定"; kind: "primary" }
        }
    }
}
