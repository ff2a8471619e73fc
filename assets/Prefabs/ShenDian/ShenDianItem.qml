import QtQuick
import Controls

Card {
    width: parent.width
    height: 144

    Picture {
        objectName: "Icon"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 104
    }
    Label { objectName: "Name"; x: 136; y: Theme.gap; color: Theme.heading; bold: true }
    Label {
        objectName: "Desc"
        anchors { fill: parent; leftMargin: 136; rightMargin: 148; topMargin: 52; bottomMargin: Theme.gap }
        size: Theme.smallSize
        color: Theme.muted
        wrap: true
    }
    Row {
        objectName: "Cost"
        anchors.horizontalCenter: upgrade.horizontalCenter
        y: upgrade.visible ? Theme.margin : (parent.height - height) / 2
        spacing: 6

        Picture { width: 36; height: 36; sprite: "Texture/Common/TaiTanShi" }
        Label { objectName: "Text"; height: 36; color: upgrade.visible ? Theme.text : Theme.faint }
    }
    Button {
        id: upgrade

        objectName: "Upgrade"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 124
        text: "升级"
        kind: "primary"
    }
}
