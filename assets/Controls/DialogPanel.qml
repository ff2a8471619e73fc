import QtQuick

// A dialog's "Panel". Its children stand in a column and give it its height; each takes `parent.width`.
// What is listed in `overlay` lies over the whole panel instead.
Rectangle {
    id: panel

    default property alias entries: column.data
    property alias overlay: above.data
    property alias spacing: column.spacing

    objectName: "Panel"
    anchors.centerIn: parent
    width: Theme.dialogWidth
    height: column.height + Theme.margin + Theme.padding
    radius: 24
    border { color: Theme.rim; width: 3 }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.card }
        GradientStop { position: Math.min(1, 200 / panel.height); color: Theme.panel }
    }

    // Keeps taps on the panel from reaching the mask.
    MouseArea { anchors.fill: parent }
    Column {
        id: column

        x: Theme.padding
        y: Theme.margin
        width: panel.width - 2 * Theme.padding
        spacing: 20
    }
    Item { id: above; anchors.fill: parent }
}
