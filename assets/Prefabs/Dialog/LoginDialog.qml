import QtQuick
import Controls
import "../Account"

Dialog {
    DialogPanel {
        width: 660

        DialogTop { title: "登录云存档" }
        Form {
            note: "绑定角色后,可以在其他设备上恢复存档"

            Field { objectName: "Account"; caption: "账号"; placeholder: "6-12个字符" }
            Field { objectName: "Password"; caption: "密码"; placeholder: "请输入密码"; isPassword: true }
        }
        DialogBottom {
            Button { objectName: "Register"; text: "注册" }
            Button { objectName: "Login"; text: "登录"; kind: "primary" }
        }
    }
}
