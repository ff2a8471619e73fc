import QtQuick

// What ScrollView and RecyclingList share: the viewport and its scroll bar.
Item {
    id: scroller

    readonly property string role: "list"
    readonly property alias viewport: viewport
    property alias offset: viewport.contentY
    readonly property real range: Math.max(0, viewport.contentHeight - height)

    Flickable {
        id: viewport

        objectName: "Viewport"
        anchors.fill: parent
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
    }
    Rectangle {
        x: scroller.width + 5
        y: scroller.range > 0 ? (scroller.height - height) * Math.min(1, scroller.offset / scroller.range) : 0
        visible: scroller.range > 1
        width: 5
        height: Math.max(40, scroller.height * viewport.visibleArea.heightRatio)
        radius: 2
        color: Theme.rim
        opacity: 0.7
    }
}
