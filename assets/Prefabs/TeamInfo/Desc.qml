import QtQuick
import Controls

Label {
    height: 46
    bold: true
}
