import QtQuick
import Controls

Item {
    ScrollView { anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: 6 } }
}
