import QtQuick

// Scrolls its children, which lie in "Viewport/Content" in one column, in a grid, or in one row.
Scroller {
    id: view

    default property alias entries: content.data
    property int columns: 1
    property alias spacing: content.spacing
    readonly property alias content: content

    viewport.contentWidth: content.width
    viewport.contentHeight: horizontal ? height : content.height

    Grid {
        id: content

        objectName: "Content"
        parent: view.viewport.contentItem
        width: view.horizontal ? implicitWidth : view.width
        columns: view.horizontal ? -1 : view.columns
        rows: view.horizontal ? 1 : -1
        spacing: Theme.gap
    }
}
