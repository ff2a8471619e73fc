import QtQuick
import Controls

// One prop, word or skill of an item.
Item {
    width: parent.width
    height: text.height + 6

    Label { id: name; objectName: "Name"; y: 3; size: Theme.smallSize; color: Theme.muted }
    Label {
        id: text

        objectName: "Text"
        x: name.width + 10
        y: 3
        width: parent.width - x - arrow.width
        size: Theme.smallSize
        wrap: true
        lineHeight: 1
    }
    Picture { id: arrow; objectName: "Image"; anchors.right: parent.right; y: 5; width: 24; height: 24 }
}
