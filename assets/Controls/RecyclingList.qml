import QtQuick

// A long list of equal cells. The RecyclingList component of the same name fills it.
Scroller {
    id: list

    property int columns: 1
    // From one row to the next, the gap included.
    property real rowHeight: 100
    property int rows: 0

    signal viewChanged()

    viewport.contentHeight: rows * rowHeight
    onOffsetChanged: viewChanged()
    onWidthChanged: viewChanged()
    onHeightChanged: viewChanged()

    Item {
        objectName: "Content"
        parent: list.viewport.contentItem
        width: list.width
        height: list.viewport.contentHeight
    }
}
