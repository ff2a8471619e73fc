import QtQuick
import QtQuick.Shapes
import Controls

// Over the dialogs and under the toasts.
Item {
    component Blocker: TapArea {
        WheelHandler {}
    }

    component Hint: Card {
        property alias text: label.text

        width: 560
        height: label.height + 2 * Theme.margin
        visible: false
        border.color: Theme.accent

        Label {
            id: label

            objectName: "Text"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            size: Theme.largeSize
            color: Theme.heading
            wrap: true
            centered: true
        }
    }

    anchors.fill: parent
    z: 2

    Item {
        id: mask

        property bool isCircle: false
        property real centerX: 0
        property real centerY: 0
        property real halfWidth: 0
        property real halfHeight: 0
        readonly property real corner: isCircle ? halfWidth : Math.min(Theme.radius, halfWidth, halfHeight)
        readonly property string hole: {
            const flatX = 2 * (halfWidth - corner)
            const flatY = 2 * (halfHeight - corner)
            const arc = (x, y) => `a ${corner} ${corner} 0 0 1 ${x * corner} ${y * corner}`
            return `M ${centerX - flatX / 2} ${centerY - halfHeight} h ${flatX} ${arc(1, 1)} v ${flatY}
                    ${arc(-1, 1)} h ${-flatX} ${arc(-1, -1)} v ${-flatY} ${arc(1, -1)} z`
        }

        objectName: "Mask"
        anchors.fill: parent

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.mask
                fillRule: ShapePath.OddEvenFill
                strokeWidth: -1

                PathSvg { path: `M 0 0 H ${mask.width} V ${mask.height} H 0 z ${mask.hole}` }
            }
        }
        Rectangle {
            x: mask.centerX - width / 2
            y: mask.centerY - height / 2
            width: 2 * (mask.halfWidth + Theme.stroke)
            height: 2 * (mask.halfHeight + Theme.stroke)
            radius: mask.corner + Theme.stroke
            color: "transparent"
            border { color: Theme.accent; width: 2 * Theme.stroke }
        }

        // Where taps get through: the control itself, whatever the hole looks like.
        Item { id: opening; objectName: "Opening" }
        Blocker { anchors { left: parent.left; right: parent.right; top: parent.top; bottom: opening.top } }
        Blocker { anchors { left: parent.left; right: parent.right; top: opening.bottom; bottom: parent.bottom } }
        Blocker { anchors { left: parent.left; right: opening.left; top: opening.top; bottom: opening.bottom } }
        Blocker { anchors { left: opening.right; right: parent.right; top: opening.top; bottom: opening.bottom } }

        // The hint stands below the hole, or above it where there is no room.
        Column {
            readonly property real reach: mask.halfHeight + Theme.padding

            objectName: "Steps"
            x: Math.max(Theme.margin, Math.min(mask.centerX - width / 2, mask.width - width - Theme.margin))
            y: mask.centerY + reach + height < mask.height ? mask.centerY + reach : mask.centerY - reach - height

            Hint { objectName: "Attack"; text: "按住屏幕攻击魔王\n造成的伤害会变成金币" }
            Hint { objectName: "Upgrade"; text: "金币够了!点击升级,提升攻击力" }
            Hint { objectName: "SwitchBag"; text: "打开背包,看看你的第一件装备" }
            Hint { objectName: "ChooseEquip"; text: "点击这件装备" }
            Hint { objectName: "ClickEquip"; text: "穿上它,继续讨伐魔王吧!" }
        }
    }
}
