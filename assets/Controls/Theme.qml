pragma Singleton
import QtQuick

// Every colour, size and font of the game. Sizes are in canvas units; the canvas is 750 wide.
QtObject {
    // Surfaces, from the deepest to the most raised.
    readonly property color backdrop: "#0e0b15"
    readonly property color page: "#16121f"
    readonly property color well: "#1a1426"
    readonly property color panel: "#211a30"
    readonly property color card: "#2a2240"
    readonly property color raised: "#382d55"
    readonly property color line: "#40355c"
    readonly property color rim: "#6b5a94"
    readonly property color mask: "#b8060409"
    readonly property color shade: "#d9140f1f"

    // Text.
    readonly property color text: "#f4ecd8"
    readonly property color muted: "#b3a6cf"
    readonly property color faint: "#7d7199"
    readonly property color heading: "#ffe3a1"
    readonly property color textOnAccent: "#2b1a05"
    readonly property color outline: "#120d1b"

    // Meanings.
    readonly property color accent: "#f2b243"
    readonly property color good: "#62d97b"
    readonly property color bad: "#ff5a5f"
    readonly property color info: "#4aa8ff"
    readonly property color health: "#f03e4f"
    readonly property color time: "#3d9bf5"
    readonly property var hurtColors: ({ crit: "#ff0000", effect: "#ffeb04", assist: "#f58220", miss: "#808080" })
    // The frames of items, by Define::QualityType.
    readonly property var qualityColors: ["#5d5278", "#46b85c", "#4a90e2", "#d8c84a", "#f09a35", "#e0505a", "#ff69b4"]

    // The faces of buttons, by their `kind`.
    readonly property var faces: ({
        plain: { top: "#473a68", bottom: "#30264a", rim: "#6b5a94", text: "#f4ecd8" },
        primary: { top: "#f2b64a", bottom: "#c67d1e", rim: "#ffe3a1", text: "#2b1a05" },
        danger: { top: "#b8404f", bottom: "#7d2235", rim: "#ea8790", text: "#fff1ec" },
        disabled: { top: "#2b2439", bottom: "#252031", rim: "#40355c", text: "#8d82a8" }
    })

    // What the colours of markup are shown as, where a dark panel would swallow them. Keys are in lower case.
    readonly property var markupColors: ({
        "#0000ff": "#5aa9ff",
        "#323232": "#cfc8dc",
        "purple": "#d08cff",
        "green": "#62d97b",
        "red": "#ff5a5f",
        "lime": "#4dee66"
    })

    readonly property string textFont: "WenQuanYi Micro Hei"
    readonly property string displayFont: "Smiley Sans"
    readonly property int tinySize: 20
    readonly property int smallSize: 24
    // Of the damage text of a plain hit, whoever strikes and however many do, so that it stands 20 px tall in a
    // window 750 px wide. A crit swells to twice it and settles on half as large again.
    readonly property int hurtSize: 20
    readonly property int bodySize: 28
    readonly property int largeSize: 32
    readonly property int titleSize: 42

    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int padding: 28
    readonly property int radius: 14
    readonly property int stroke: 2
    readonly property int controlHeight: 64
    readonly property int dialogWidth: 720

    function picture(path) {
        return path ? Qt.resolvedUrl("../" + path + ".png") : ""
    }
}
