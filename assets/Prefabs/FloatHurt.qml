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
    // A plain hit does not pop, and stays as small as a text may be and still be read.
    plainSize: Theme.tinySize
    outline: Theme.outline
    clip: true
}
