// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A one-line field that holds a number: the Qt Quick front-end of the numeric edit's model, with the keys,
// display and paste of the Widgets control TNValEdit.
import QtQuick
import NValEdit

FocusScope {
    id: root

    property alias maxDigits: field.maxDigits
    property alias fixDecimal: field.fixDecimal
    property alias prmtNegative: field.prmtNegative
    property alias delAllClear: field.delAllClear
    property alias leadingChar: field.leadingChar
    property alias zeroDisplay: field.zeroDisplay
    property alias putAComma: field.putAComma
    property alias value: field.value
    readonly property alias text: field.text
    property bool enterNext: false
    property bool arrowNext: false
    property bool autoSelect: true
    property bool readOnly: false
    property color textColor: "black"
    property color minusColor: textColor
    // A key was refused (where the widget beeps).
    signal refused()

    implicitWidth: 160
    implicitHeight: input.implicitHeight + 10
    activeFocusOnTab: true

    Accessible.role: Accessible.EditableText
    Accessible.description: text
    Accessible.focusable: true

    NumericFieldModel {
        id: field
        onRefused: root.refused()
        onTextChanged: input.cursorPosition = input.text.length
    }

    Rectangle {
        anchors.fill: parent
        color: root.readOnly ? "#f0f0f0" : "white"
        border.color: root.activeFocus ? "#3874d8" : "#a0a0a0"
    }

    TextInput {
        id: input
        objectName: "input"
        anchors.fill: parent
        anchors.margins: 5
        focus: true
        readOnly: true // the text is the model's; keys go to the model
        cursorVisible: root.activeFocus
        selectByMouse: true
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        text: field.text
        color: field.negative ? root.minusColor : root.textColor
        Accessible.name: root.Accessible.name
        Accessible.description: field.text

        onActiveFocusChanged: {
            field.saveValue()
            if (activeFocus) {
                if (root.autoSelect)
                    selectAll()
                else
                    deselect()
            } else {
                field.refresh()
            }
        }

        Keys.onPressed: (event) => { event.accepted = root.handleKey(event) }
    }

    function moveFocus(forward) {
        const next = root.nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus()
    }

    // Returns whether the field took the key; the others go to the text input (caret moves) or the window.
    function handleKey(event) {
        const replacing = input.selectedText.length > 0
        const editable = !root.readOnly
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (!root.enterNext)
                return false
            moveFocus(true)
            return true
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (root.arrowNext)
                moveFocus(event.key === Qt.Key_Down)
            return root.arrowNext
        case Qt.Key_Backspace:
            if (editable)
                field.backspace(replacing)
            return true
        case Qt.Key_Delete:
            if (editable)
                field.deleteKey(replacing)
            return true
        case Qt.Key_Escape:
            if (editable)
                field.restore()
            return true
        case Qt.Key_Home:
            input.selectAll()
            return true
        case Qt.Key_Left:
            return true
        case Qt.Key_Right:
        case Qt.Key_End:
            return false
        }
        if (event.matches(StandardKey.Copy)) {
            input.copy()
            return true
        }
        if (event.matches(StandardKey.Paste) || event.matches(StandardKey.Cut) || event.matches(StandardKey.Undo)) {
            if (editable && event.matches(StandardKey.Paste))
                field.paste()
            if (editable && event.matches(StandardKey.Cut)) {
                input.copy()
                field.clear()
            }
            return true
        }
        if (event.text.length === 0)
            return false
        if (editable && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
            const keypadPoint = (event.modifiers & Qt.KeypadModifier)
                && (event.key === Qt.Key_Comma || event.key === Qt.Key_Period)
            field.type(keypadPoint ? "." : event.text, replacing)
        }
        return true
    }
}
