import QtQuick

// One line that ends in "…" when it is wider than its width, unless it is told to wrap or to shrink.
Text {
    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false
    property bool wrap: false
    property bool shrink: false
    // For text that stands on a picture. Outlines are slow to draw, so not for long lists.
    property bool outlined: false

    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: size
    font.bold: bold
    textFormat: Text.PlainText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    lineHeight: wrap ? 1.15 : 1
    elide: wrap ? Text.ElideNone : Text.ElideRight
    fontSizeMode: shrink ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size * 0.6
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.outline
}
