import QtQuick
import Controls

Dialog {
    DialogPanel {
        DialogTop { title: "合成" }
        Column {
            objectName: "FormulaList"
            width: parent.width

            ScrollView { objectName: "Scroll"; width: parent.width; height: 960 }
        }
    }
}
