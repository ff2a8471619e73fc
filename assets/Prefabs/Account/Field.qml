import QtQuick
import Controls

// An input field with its caption to the left.
InputField {
    id: field

    property alias caption: label.text

    x: 140
    width: parent.width - x

    Label { id: label; x: -field.x; width: field.x; height: field.height; color: Theme.muted }
}
