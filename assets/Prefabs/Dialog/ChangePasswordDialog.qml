import QtQuick
import Controls
import "../Account"

Dialog {
    DialogPanel {
        width: 660

        DialogTop { title: "修改密码" }
        Form {
            Field { objectName: "OldPassword"; caption: "旧密码"; placeholder: "请输入旧密码"; isPassword: true }
            Field { objectName: "NewPassword"; caption: "新密码"; placeholder: "请输入新密码"; isPassword: true }
            Field { objectName: "NewPasswordRepeat"; caption: "确认密码"; placeholder: "请再输入一次"; isPassword: true }
        }
        DialogBottom {
            Button { objectName: "Submit"; text: "提交"; kind: "primary" }
        }
    }
}
