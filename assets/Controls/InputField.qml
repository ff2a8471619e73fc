import QtQuick

Card {
    id: field

    readonly property string role: "field"
    property alias text: input.text
    readonly property alias displayText: input.displayText
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property bool isPassword: false
    // Takes nothing but digits; `maximumLength` bounds the number.
    property bool digitsOnly: false
    property bool centered: false

    signal editingFinished()

    implicitWidth: 400
    implicitHeight: Theme.controlHeight
    sunken: true
    border.color: input.activeFocus ? Theme.accent : Theme.rim

    RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
    Label {
        id: hint

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        visible: !input.text && !input.preeditText
        color: Theme.faint
        centered: field.centered
    }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        clip: true
        color: Theme.text
        selectionColor: Theme.rim
        selectByMouse: true
        activeFocusOnTab: true
        font { family: Theme.textFont; pixelSize: Theme.bodySize }
        horizontalAlignment: field.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.isPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: field.digitsOnly ? digits : null
        onEditingFinished: field.editingFinished()
    }
}
