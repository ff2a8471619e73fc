import QtQuick
import Controls

Dialog {
    DialogPanel {
        width: 660

        DialogTop {}
        Label { objectName: "Text"; width: parent.width; color: Theme.muted; centered: true }
        ScrollView { objectName: "AttachList"; width: parent.width; height: Math.min(620, content.height) }
    }
}
