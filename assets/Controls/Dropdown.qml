import QtQuick

// A choice among `options`. Its list opens as "UI/Dropdown List", above everything else.
Button {
    id: dropdown

    property var options: []
    property int value: 0
    property Item list: null

    signal changed()
    // Also when the entry was already selected.
    signal chosen()

    function open() {
        let scene = parent
        while (scene.objectName !== "UI")
            scene = scene.parent
        list = listTemplate.createObject(scene, { z: 2, anchor: mapToItem(scene, 0, 0, width, height) })
    }

    function close() {
        if (!list)
            return
        list.visible = false
        list.destroy()
        list = null
    }

    function choose(index) {
        const isNew = index !== value
        close()
        value = index
        if (isNew)
            changed()
        chosen()
    }

    role: "dropdown"
    text: options[value] ?? ""
    label.textFormat: Text.StyledText
    label.anchors.rightMargin: 34
    onClicked: open()
    onVisibleChanged: close()

    Picture {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
        sprite: "Texture/Common/ArrowDown"
    }
    Component {
        id: listTemplate

        TapArea {
            id: overlay

            property rect anchor
            readonly property int entryHeight: 60

            objectName: "Dropdown List"
            anchors.fill: parent
            onClicked: dropdown.close()

            Card {
                readonly property real below: overlay.anchor.y + overlay.anchor.height + 6

                x: Math.min(overlay.anchor.x, overlay.width - width - Theme.margin)
                y: below + height < overlay.height ? below : Math.max(0, overlay.anchor.y - height - 6)
                width: Math.max(180, overlay.anchor.width)
                height: Math.min(9.5, dropdown.options.length) * overlay.entryHeight + 2 * Theme.gap
                border.color: Theme.rim

                ScrollView {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: 0

                    Repeater {
                        model: dropdown.options

                        TapArea {
                            objectName: "Item_" + index
                            width: parent ? parent.width : 0
                            height: overlay.entryHeight
                            onClicked: dropdown.choose(index)

                            Rectangle {
                                anchors.fill: parent
                                visible: parent.down || index === dropdown.value
                                radius: 10
                                color: Theme.raised
                            }
                            Label {
                                objectName: "Text"
                                anchors { fill: parent; margins: 6 }
                                text: modelData
                                textFormat: Text.StyledText
                                centered: true
                                shrink: true
                            }
                        }
                    }
                }
            }
        }
    }
}
