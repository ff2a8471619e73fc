import QtQuick

// Something that is on or off, with no look of its own.
TapArea {
    id: control

    property bool isOn: false

    // Raised by the player's own tap, also on the switch that the tap turns off.
    signal toggled()

    function group() {
        let above = parent
        while (above && !above.isToggleGroup)
            above = above.parent
        return above
    }

    function tellGroup() {
        const members = group()
        if (!members || isOn === (members.chosen === control))
            return
        const previous = members.chosen
        members.chosen = isOn ? control : null
        if (isOn && previous)
            previous.isOn = false
    }

    role: "toggle"
    onIsOnChanged: tellGroup()
    Component.onCompleted: tellGroup()
    onClicked: {
        const members = group()
        if (members && isOn)
            return
        const previous = members ? members.chosen : null
        isOn = !isOn
        if (previous)
            previous.toggled()
        toggled()
    }
}
