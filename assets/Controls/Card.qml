import QtQuick

// The ground of a row or of a group of controls. A sunken one holds a list or a picture.
Rectangle {
    property bool sunken: false

    radius: Theme.radius
    color: sunken ? Theme.well : Theme.card
    border { color: Theme.line; width: Theme.stroke }
}
