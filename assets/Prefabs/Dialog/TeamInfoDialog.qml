import QtQuick
import Controls

Dialog {
    component Section: Card {
        property alias name: rows.objectName

        width: parent.width
        height: rows.height + 2 * Theme.gap
        sunken: true

        Column { id: rows; y: Theme.gap; width: parent.width }
    }

    DialogPanel {
        width: 660
        spacing: Theme.gap

        DialogTop { title: "团队加成" }
        Section { name: "LeaderContent" }
        Section { name: "GroupContent" }
        Section { name: "ResourceContent" }
        Section { name: "DefenceContent" }
    }
}
