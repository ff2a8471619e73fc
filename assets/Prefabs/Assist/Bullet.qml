import QtQuick
import Controls

// Drawn around its position.
Item {
    Picture { anchors.centerIn: parent; width: 48; height: 48; sprite: "Texture/Common/Bullet" }
}
