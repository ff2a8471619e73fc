import QtQuick

Label {
    size: Theme.titleSize
    color: Theme.heading
    font.family: Theme.displayFont
}
