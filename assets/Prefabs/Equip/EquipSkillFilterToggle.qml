import QtQuick
import Controls

Tab {
    width: (parent.width - Theme.gap) / 2
    height: 80

    Picture { objectName: "Image"; x: Theme.gap; y: Theme.gap; width: 56; height: 56 }
}
