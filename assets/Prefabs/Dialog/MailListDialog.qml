import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "邮箱" }
        Item {
            width: parent.width
            height: 600

            ScrollView { objectName: "MailList"; anchors.fill: parent }
            Column {
                objectName: "Empty"
                anchors.centerIn: parent
                spacing: Theme.margin

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; opacity: 0.35; sprite: "Texture/Side/Mail" }
                Label { text: "暂时没有邮件"; color: Theme.faint }
            }
        }
        Row {
            objectName: "CDK"
            width: parent.width
            spacing: Theme.gap

            InputField { objectName: "Input"; width: parent.width - exchange.width - Theme.gap; placeholder: "请输入兑换码" }
            Button { id: exchange; objectName: "Exchange"; width: 160; text: "兑换"; kind: "primary" }
        }
    }
}
