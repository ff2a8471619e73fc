import QtQuick
import Controls

Item {
    width: button.width
    height: button.height

    SideButton { id: button; objectName: "Button"; sprite: "Texture/Side/Rank"; text: "排行" }
}
