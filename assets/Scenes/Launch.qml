import QtQuick
import Controls

Scene {
    Picture {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sprite: "Texture/Background/Launch"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.16
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; sprite: "Texture/Common/Logo" }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "余烬守望"; size: 116; outlined: true }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "EMBERWATCH"
            color: Theme.accent
            font.letterSpacing: 14
        }
    }
    Column {
        objectName: "Down"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
        visible: false
        spacing: Theme.gap

        Row {
            objectName: "Process"

            Bar { objectName: "Line"; width: 560 }
        }
        Label { objectName: "Number"; width: parent.width; text: "0%"; centered: true; outlined: true }
    }
}
