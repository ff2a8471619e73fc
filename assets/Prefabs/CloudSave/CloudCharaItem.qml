import QtQuick
import Controls
import "../Hero"

Card {
    width: parent ? parent.width : 0
    height: 136

    Avatar { id: avatar; x: Theme.gap; y: Theme.gap; width: parent.height - 2 * Theme.gap }
    Column {
        objectName: "Info"
        anchors { left: avatar.right; right: op.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 10

        Label { objectName: "Nickname"; width: parent.width; maximumLineCount: 1; size: Theme.largeSize; bold: true; shrink: true }
        Row {
            spacing: Theme.gap

            Label { text: "上传时间"; size: Theme.smallSize; color: Theme.faint }
            Label { objectName: "Time"; text: "--"; size: Theme.smallSize; color: Theme.muted }
        }
    }
    Button {
        id: op

        objectName: "Op"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 140
        kind: "primary"
    }
}
