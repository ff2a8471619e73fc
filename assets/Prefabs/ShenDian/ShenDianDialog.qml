import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "神殿" }
        Column { objectName: "Content"; width: parent.width; spacing: Theme.gap }
        Item {
            objectName: "Op"
            width: parent.width
            height: Theme.controlHeight

            Row {
                height: parent.height
                spacing: Theme.gap

                Picture { width: 52; height: parent.height; sprite: "Texture/Common/TaiTanShi" }
                Label { height: parent.height; text: "泰坦石"; color: Theme.muted }
                Label { objectName: "TaiTanShi"; width: 240; height: parent.height; size: Theme.largeSize; shrink: true }
            }
            Button { objectName: "Reset"; anchors.right: parent.right; width: 200; text: "重置神殿"; kind: "danger" }
        }
    }
}
