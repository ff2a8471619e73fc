import QtQuick
import Controls

ConfirmDialog {
    InputField {
        objectName: "Input"
        anchors.horizontalCenter: parent.horizontalCenter
        placeholder: "输入上面的数字"
        centered: true
    }
}
