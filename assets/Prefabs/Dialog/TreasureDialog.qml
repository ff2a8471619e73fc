import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "钻石宝箱" }
        Picture { objectName: "Chest"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
        Label { objectName: "Content"; width: parent.width; size: 26; centered: true; shrink: true }
        DialogBottom {
            Button { objectName: "Button"; width: 240; text: "直接领取" }
            Button { objectName: "VideoButton"; width: 240; text: "看视频领双倍"; kind: "primary" }
        }
    }
}
