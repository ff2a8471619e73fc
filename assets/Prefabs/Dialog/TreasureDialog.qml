import QtQuick
import Controls

Dialog {
    DialogPanel {
        width: 660

        DialogTop { title: "钻石宝箱" }
        Picture { objectName: "Chest"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
        Label {
            objectName: "Content"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            wrap: true
            centered: true
        }
        DialogBottom {
            Button { objectName: "Button"; width: 240; text: "直接领取" }
            Button { objectName: "VideoButton"; width: 240; text: "看视频领双倍"; kind: "primary" }
        }
    }
}
