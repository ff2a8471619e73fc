import QtQuick
import Controls
import Emberwatch

// The floating texts of every hit.
TextLayer {
    readonly property color color: Theme.text
    readonly property color critColor: Theme.hurtColors.crit
    readonly property color effectColor: Theme.hurtColors.effect
    readonly property color assistColor: Theme.hurtColors.assist
    readonly property color missColor: Theme.hurtColors.miss

    fontFamily: Theme.displayFont
    size: Theme.hurtSize
    outline: Theme.outline
    clip: true
}
