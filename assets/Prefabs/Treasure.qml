import QtQuick
import Controls

Item {
    width: chest.width
    height: chest.height

    SideButton { id: chest; objectName: "Cheast"; text: coldDown.visible ? "" : "宝箱" }
    Item {
        id: coldDown

        objectName: "ColdDown"
        anchors { fill: parent; topMargin: 80 }
        visible: false

        Label { objectName: "Text"; width: parent.width; size: 22; centered: true; outlined: true }
    }
}
