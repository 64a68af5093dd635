// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A one-line field that holds a number: the Qt Quick front-end of the numeric edit's model, with the keys,
// display and paste of the Widgets control TNValEdit, drawn by the application's Qt Quick Controls style.
import QtQuick
import QtQuick.Controls
import NValEdit.impl

TextField {
    id: control

    property alias maxDigits: field.maxDigits
    property alias fixDecimal: field.fixDecimal
    property alias prmtNegative: field.prmtNegative
    property alias delAllClear: field.delAllClear
    property alias leadingChar: field.leadingChar
    property alias zeroDisplay: field.zeroDisplay
    property alias putAComma: field.putAComma
    property alias value: field.value
    property bool enterNext: false
    property bool arrowNext: false
    property bool autoSelect: true
    property color minusColor: palette.text
    // A key was refused (where the widget beeps).
    signal refused()
    // The user changed the value: typing, paste, cut, delete or Escape's restore; never a value set by code.
    signal valueModified()

    horizontalAlignment: TextInput.AlignRight
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
    color: enabled && field.negative ? minusColor : palette.text
    text: field.text

    Accessible.role: Accessible.EditableText
    Accessible.description: field.text

    NumericFieldModel {
        id: field
        onRefused: control.refused()
        onValueModified: control.valueModified()
        onTextChanged: control.cursorPosition = control.length
    }

    // Only an input method or the mouse edits the text itself: the model reads it, then the text is its own again.
    onTextEdited: {
        if (!readOnly)
            field.takeText(text)
        text = Qt.binding(() => field.text)
        cursorPosition = length
    }

    onActiveFocusChanged: {
        field.saveValue()
        if (activeFocus) {
            if (autoSelect && focusReason !== Qt.MouseFocusReason)
                selectAll()
            else
                deselect()
        } else {
            field.refresh()
        }
    }

    Keys.onPressed: (event) => { event.accepted = handleKey(event) }

    function moveFocus(forward) {
        const next = nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // Returns whether the field took the key; the others go to the text input (caret moves) or the window.
    function handleKey(event) {
        const replacing = selectedText.length > 0
        const editable = !readOnly
        switch (event.key) {
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            return false
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (!enterNext)
                return false
            moveFocus(true)
            return true
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (arrowNext)
                moveFocus(event.key === Qt.Key_Down)
            return arrowNext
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
            selectAll()
            return true
        case Qt.Key_Left:
            return true
        case Qt.Key_Right:
        case Qt.Key_End:
            return false
        }
        if (event.matches(StandardKey.Copy)) {
            copy()
            return true
        }
        if (event.matches(StandardKey.Paste) || event.matches(StandardKey.Cut) || event.matches(StandardKey.Undo)
                || event.matches(StandardKey.Redo) || event.matches(StandardKey.SelectAll)) {
            if (editable && event.matches(StandardKey.Paste))
                field.paste()
            if (editable && event.matches(StandardKey.Cut)) {
                copy()
                field.clear()
            }
            if (event.matches(StandardKey.SelectAll))
                selectAll()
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
