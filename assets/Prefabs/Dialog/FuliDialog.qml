import QtQuick
import Controls

Dialog {
    DialogPanel {
        objectName: "Content"
        width: 600

        DialogTop { title: "福利兑换"; closable: false }
        InputField { objectName: "InputField"; width: parent.width; placeholder: "请输入兑换码"; centered: true }
        DialogBottom {
            objectName: "Button"

            Button { objectName: "Cancel"; text: "取消" }
            Button { objectName: "Confirm"; text: "兑换"; kind: "primary" }
        }
    }
}
