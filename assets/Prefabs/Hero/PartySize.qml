import QtQuick
import Controls

Row {
    objectName: "Number"

    Label { objectName: "CurNum" }
    Label { text: "/"; color: Theme.muted }
    Label { objectName: "MaxNum" }
}
