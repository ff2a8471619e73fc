import QtQuick
import Controls

Label {
    size: Theme.smallSize
    color: Theme.good
    bold: true
    outlined: true
}
