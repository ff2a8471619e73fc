import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "按技能排序" }
        ToggleGroup {
            objectName: "Content"
            width: parent.width
            height: list.height

            ScrollView { id: list; objectName: "SkillList"; width: parent.width; height: content.height; columns: 2 }
        }
        DialogBottom {
            Button { objectName: "Submit"; text: "确定"; kind: "primary" }
        }
    }
}
