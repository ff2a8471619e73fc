import QtQuick
import Controls

Dialog {
    DialogPanel {
        width: 640

        DialogTop { title: "隐私条款"; closable: false }
        Label {
            width: parent.width
            text: "为了提供云存档、排行榜与离线收益,游戏会把设备标识、角色信息和存档发送到游戏服务器。" +
                  "实名认证所填的姓名与证件号只用于认证,不会保存在本机。"
            wrap: true
        }
        Row {
            objectName: "Read"
            anchors.horizontalCenter: parent.horizontalCenter

            CheckBox { objectName: "Toggle"; text: "我已阅读" }
        }
        DialogBottom {
            Button { objectName: "Refuse"; text: "拒绝并退出" }
            Button { objectName: "Agree"; text: "同意"; kind: "primary" }
        }
    }
}
