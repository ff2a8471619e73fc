import QtQuick

// A packaged picture, by resource path.
Image {
    property string sprite

    source: Theme.picture(sprite)
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
