import QtQuick
import Controls

Row {
    SideButton { objectName: "Button"; sprite: "Texture/Common/medal_1"; text: "称号" }
}
