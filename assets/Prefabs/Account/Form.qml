import QtQuick
import Controls

// A dialog's "Content" of input fields, with a note below them.
Column {
    default property alias fields: column.data
    property alias note: note.text

    objectName: "Content"
    width: parent.width
    spacing: Theme.margin

    Column { id: column; width: parent.width; spacing: Theme.margin }
    Label { id: note; width: parent.width; visible: text; size: Theme.smallSize; color: Theme.muted; wrap: true; centered: true }
}
