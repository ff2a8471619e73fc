import QtQuick

// A dialog's "Bottom": a centred row of buttons.
Row {
    objectName: "Bottom"
    anchors.horizontalCenter: parent.horizontalCenter
    topPadding: 6
    spacing: Theme.padding
}
