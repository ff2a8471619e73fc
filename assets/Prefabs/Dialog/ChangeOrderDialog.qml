import QtQuick
import Controls

Dialog {
    property alias title: top.title
    property alias note: note.text

    DialogPanel {
        width: 600

        DialogTop { id: top; title: "修改序号" }
        Label {
            id: note

            width: parent.width
            text: "按序号排序时,序号大的排在前面"
            size: Theme.smallSize
            color: Theme.muted
            centered: true
        }
        Row {
            objectName: "Content"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            InputField { objectName: "InputField"; width: 320; centered: true }
            Button { objectName: "Submit"; width: 180; text: "确定"; kind: "primary" }
        }
    }
}
