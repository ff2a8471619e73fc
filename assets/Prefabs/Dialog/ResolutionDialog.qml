import QtQuick
import Controls

Dialog {
    component Line: Item {
        property alias text: label.text

        width: parent.width
        height: 72

        Label { id: label; height: parent.height }
    }
    component LineSlider: Slider {
        objectName: "Slider"
        anchors { fill: parent; leftMargin: 130 }
    }

    DialogPanel {
        DialogTop { title: "屏幕调整" }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: Theme.gap

            Label {
                width: parent.width
                text: "画面被刘海或手势条遮住时,可以调大边距"
                size: Theme.smallSize
                color: Theme.muted
                centered: true
            }
            Line { objectName: "TopPos"; text: "顶部边距"; LineSlider { to: 0.5 } }
            Line { objectName: "DownPos"; text: "底部边距"; LineSlider { to: 0.5 } }
            Line {
                objectName: "DialogScale"
                text: "弹窗大小"

                LineSlider {
                    anchors.rightMargin: 90
                    from: 0.7

                    Label {
                        objectName: "ScaleText"
                        x: parent.width
                        width: 90
                        height: parent.height
                        color: Theme.heading
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
        DialogBottom {
            Button { objectName: "Confirm"; width: 280; text: "保存"; kind: "primary" }
        }
    }
}
