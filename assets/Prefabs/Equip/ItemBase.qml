import QtQuick
import Controls

// An item's icon, in a frame of its quality's colour.
TapArea {
    id: base

    property int quality: 0
    readonly property color tint: Theme.qualityColors[quality] ?? Theme.line

    height: width
    scale: down ? 0.94 : 1

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.tint(Theme.well, Qt.alpha(base.tint, 0.16))
        border { color: base.tint; width: Theme.stroke }
    }
    Item {
        objectName: "Effect"
        anchors.fill: parent

        // One frame at a time of a strip of twelve.
        Item {
            id: glow

            property alias sprite: strip.sprite
            property real size: 0
            property int frame: 0

            objectName: "EquipEnhanceEffect"
            anchors.centerIn: parent
            width: Math.round(parent.width * (0.8 + 0.3 * Math.min(1, size / 350)))
            height: width
            visible: false
            clip: true

            Picture { id: strip; x: -glow.frame * glow.width; width: 12 * glow.width; height: glow.height; mipmap: false }
            Timer { running: glow.visible; repeat: true; interval: 100; onTriggered: glow.frame = (glow.frame + 1) % 12 }
        }
    }
    Picture {
        objectName: "ItemImg"
        anchors { fill: parent; margins: 6 }

        Picture {
            objectName: "Lock"
            anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
            width: 28
            height: 28
            visible: false
            sprite: "Texture/Common/lock_red"
        }
    }
    Label {
        objectName: "Enhance"
        anchors { right: parent.right; rightMargin: 5; top: parent.top; topMargin: 2 }
        size: Theme.tinySize
        color: Theme.heading
        bold: true
        outlined: true
    }
}
