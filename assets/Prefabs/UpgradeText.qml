import QtQuick
import Controls

Label {
    size: Theme.smallSize
    color: Theme.good
    outlined: true
}
