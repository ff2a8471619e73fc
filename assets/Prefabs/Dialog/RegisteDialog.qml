import QtQuick
import Controls
import "../Account"

Dialog {
    DialogPanel {
        width: 660

        DialogTop { title: "注册账号" }
        Form {
            note: "请牢记账号和密码,遗失后无法找回"

            Field { objectName: "Account"; caption: "账号"; placeholder: "6-12个字符" }
            Field { objectName: "Password"; caption: "密码"; placeholder: "请输入密码"; isPassword: true }
            Field { objectName: "PasswordConfirm"; caption: "确认密码"; placeholder: "请再输入一次"; isPassword: true }
        }
        DialogBottom {
            Button { objectName: "Back"; text: "返回" }
            Button { objectName: "Register"; text: "注册"; kind: "primary" }
        }
    }
}
