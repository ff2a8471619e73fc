import QtQuick
import Controls

Dialog {
    component Fact: Item {
        property alias caption: label.text
        property alias size: value.size

        width: parent.width
        height: 44

        Label { id: label; height: parent.height; size: Theme.smallSize; color: Theme.muted }
        Label { id: value; objectName: "Text"; anchors { fill: parent; leftMargin: 100 } shrink: true }
    }

    DialogPanel {
        DialogTop { title: "云存档" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            Column {
                objectName: "Info"
                width: parent.width

                Fact { objectName: "AccountName"; caption: "账号" }
                Fact { objectName: "DeviceID"; caption: "设备号"; size: Theme.smallSize }
            }
            Column { id: charas; objectName: "CharaList"; width: parent.width; spacing: Theme.gap }
            Label {
                width: parent.width
                text: charas.children.length ? "存档会在游戏中自动上传,每个账号只能绑定一个角色" : "这个账号还没有绑定角色"
                size: Theme.smallSize
                color: Theme.muted
                centered: true
            }
        }
        DialogBottom {
            Button { objectName: "ChangePassword"; text: "修改密码" }
            Button { objectName: "Exit"; text: "退出登录"; kind: "danger" }
        }
    }
}
