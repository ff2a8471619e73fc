import QtQuick

// What ScrollView and RecyclingList share: the viewport and its scroll bar, or for one that scrolls sideways,
// the edges beyond which there is more.
Item {
    id: scroller

    readonly property string role: "list"
    readonly property alias viewport: viewport
    property bool horizontal: false
    // Along the way that it scrolls.
    property real offset: 0
    readonly property real range: horizontal ? Math.max(0, viewport.contentWidth - width)
                                             : Math.max(0, viewport.contentHeight - height)
    readonly property bool hasMoreBefore: offset > 1
    readonly property bool hasMoreAfter: offset < range - 1

    onOffsetChanged: {
        if (horizontal)
            viewport.contentX = offset
        else
            viewport.contentY = offset
    }
    Connections {
        target: viewport
        function onContentXChanged() { if (scroller.horizontal) scroller.offset = viewport.contentX }
        function onContentYChanged() { if (!scroller.horizontal) scroller.offset = viewport.contentY }
    }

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
        visible: !scroller.horizontal && scroller.range > 1
        width: 5
        height: Math.max(40, scroller.height * viewport.visibleArea.heightRatio)
        radius: 2
        color: Theme.rim
        opacity: 0.7
    }
}
