import QtQuick
import Controls
import "../Equip"

Dialog {
    component Tool: IconButton {
        width: 54
        height: 52
        iconSize: 36
    }
    component Action: Button { width: (parent.width - parent.spacing) / 2 }

    Row {
        objectName: "Panel"
        anchors.centerIn: parent
        spacing: 6

        ItemPanel {
            id: compare

            objectName: "Compare"
            width: 356
            visible: false
            border.color: Theme.line
            itemButtons: Label { anchors.fill: parent; text: "当前装备"; color: Theme.muted; centered: true }
        }
        ItemPanel {
            objectName: "Main"
            width: compare.visible ? 384 : 580
            topButtons: [
                Tool {
                    objectName: "Order"
                    sprite: "Texture/Common/Order"

                    Label { anchors { fill: parent; bottomMargin: 4 } text: "#"; size: 22; bold: true; centered: true }
                },
                Tool { objectName: "Lock" },
                Tool { objectName: "Close"; iconSize: 30; sprite: "Texture/Common/Close" }
            ]
            itemButtons: Button {
                objectName: "Enhance"
                anchors.fill: parent
                text: "强化"
                size: 26
                label.anchors.bottomMargin: 28

                Row {
                    objectName: "Cost"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                    spacing: 4

                    Picture { width: 26; height: 26; sprite: "Texture/Common/QiangHuaShi" }
                    Label { objectName: "Text"; height: 26; size: 22; color: Theme.heading }
                }
            }

            Grid {
                objectName: "Bottom"
                width: parent.width
                columns: 2
                spacing: 10

                Action { objectName: "RongLian"; text: "熔炼" }
                Action { objectName: "JingLian"; text: "精炼" }
                Action { objectName: "Sell"; text: "分解"; kind: "danger" }
                Action { objectName: "Equip"; kind: "primary" }
            }
        }
    }
}
