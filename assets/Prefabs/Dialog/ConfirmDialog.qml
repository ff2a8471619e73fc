import QtQuick
import Controls

Dialog {
    // Room for a field below the question.
    default property alias extra: content.data

    DialogPanel {
        width: 660

        DialogTop { title: "确认操作"; closable: false }
        Column {
            id: content

            objectName: "Content"
            width: parent.width
            spacing: Theme.margin

            Label {
                objectName: "Text"
                width: parent.width
                height: Math.max(120, implicitHeight)
                wrap: true
                centered: text.split(/\n|<br>/).length <= 3
            }
        }
        DialogBottom {
            Button { objectName: "Cancel"; text: "取消" }
            Button { objectName: "Confirm"; text: "确定"; kind: "primary" }
        }
    }
}
