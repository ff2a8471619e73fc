import QtQuick
import Controls

// As high as the row that it stands in.
TapArea {
    property alias sprite: icon.sprite

    width: height
    height: parent.height
    hoverEnabled: true

    Picture { id: icon; anchors.fill: parent }
    // Rises as a periodic skill gathers its time.
    Rectangle {
        property real fill: 0

        objectName: "Mask"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(parent.height * fill)
        radius: 8
        color: Theme.mask
        opacity: 0.8
    }
}
