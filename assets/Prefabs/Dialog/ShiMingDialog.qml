import QtQuick
import Controls
import "../Account"

Dialog {
    DialogPanel {
        width: 660

        DialogTop { title: "实名认证"; closable: false }
        Form {
            note: "进入游戏前请先完成实名认证,未满18周岁不能游戏\n本机不会保存你的姓名和身份证号"

            Item {
                objectName: "Name"
                width: parent.width
                height: Theme.controlHeight

                Field { objectName: "InputField"; caption: "姓名"; placeholder: "请输入姓名" }
            }
            Item {
                objectName: "ID"
                width: parent.width
                height: Theme.controlHeight

                Field { objectName: "InputField"; caption: "身份证号"; placeholder: "请输入18位身份证号" }
            }
        }
        DialogBottom {
            Button { objectName: "Confirm"; width: 300; text: "提交认证"; kind: "primary" }
        }
    }
}
