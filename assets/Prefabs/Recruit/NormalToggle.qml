import QtQuick
import Controls

CheckBox {
    width: parent.width / 4
}
