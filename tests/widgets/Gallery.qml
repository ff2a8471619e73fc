import QtQuick
import Controls

Scene {
    Column {
        x: Theme.padding
        y: Theme.padding
        spacing: Theme.margin

        Label { objectName: "Label"; width: 690; wrap: true; text: "标签" }
        Row {
            spacing: Theme.gap

            Button { objectName: "Button"; text: "按住"; kind: "primary" }
            Button { objectName: "Danger"; text: "分解"; kind: "danger" }
            Button { objectName: "Disabled"; text: "不能升级"; interactable: false }
        }
        ToggleGroup {
            Row {
                spacing: Theme.gap

                Tab { objectName: "First"; text: "新人王"; isOn: true }
                Tab { objectName: "Second"; text: "大神榜" }
                CheckBox { objectName: "Third"; text: "等级榜"; round: true }
            }
        }
        Row {
            spacing: Theme.gap

            CheckBox { objectName: "Check"; text: "显示序号" }
            Dropdown { objectName: "Dropdown"; options: ["等级", "强化", "攻击"] }
            SideButton { objectName: "Side"; sprite: "Texture/Side/Mail"; text: "邮件" }
        }
        Slider { objectName: "Slider"; from: 10; to: 20; value: 15 }
        Bar { objectName: "Bar"; width: 400; fill: 0.6 }
        Row {
            spacing: Theme.gap

            InputField { objectName: "Name"; width: 220; placeholder: "名字" }
            InputField { objectName: "Password"; width: 220; isPassword: true }
            InputField { objectName: "Number"; width: 220; digitsOnly: true; maximumLength: 3 }
        }
        RecyclingList { objectName: "List"; width: 690; height: 400; columns: 3; rowHeight: 70 }
    }
}
