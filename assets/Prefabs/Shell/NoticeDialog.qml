import QtQuick
import Controls

Dialog {
    property alias title: top.title
    // What stands below the text.
    default property alias extra: scroll.entries

    DialogPanel {
        DialogTop { id: top }
        ScrollView {
            id: scroll

            objectName: "Scroll"
            width: parent.width
            height: Math.min(860, content.height)
            spacing: Theme.padding

            Label { objectName: "Notice"; width: parent.width; wrap: true }
        }
        DialogBottom {
            Button { objectName: "CloseBtn"; text: "关闭"; kind: "primary" }
        }
    }
}
