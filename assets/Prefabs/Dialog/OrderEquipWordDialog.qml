import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "按词条排序" }
        ToggleGroup {
            anchors.horizontalCenter: parent.horizontalCenter

            Grid {
                objectName: "Content"
                columns: 3
                spacing: Theme.margin

                Tab { objectName: "FengLi"; text: "锋利" }
                Tab { objectName: "QiangLi"; text: "强力" }
                Tab { objectName: "LingQiao"; text: "灵巧" }
                Tab { objectName: "ShenJiang"; text: "神匠" }
                Tab { objectName: "JuDu"; text: "剧毒" }
            }
        }
        DialogBottom {
            Button { objectName: "Submit"; text: "确定"; kind: "primary" }
        }
    }
}
