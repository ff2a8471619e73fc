import QtQuick
import Controls

Label {
    property string tint

    text: "★"
    size: Theme.tinySize
    color: Theme.markupColors[tint.toLowerCase()] ?? (tint || Theme.text)
    outlined: true
}
