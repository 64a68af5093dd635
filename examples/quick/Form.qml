// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NValEdit

ApplicationWindow {
    width: 320
    height: 170
    visible: true
    title: "NumericField"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        NumericField {
            objectName: "quantity"
            Layout.fillWidth: true
            maxDigits: 6
            fixDecimal: 0
            value: 1000
            focus: true
        }
        NumericField {
            objectName: "price"
            Layout.fillWidth: true
            maxDigits: 9
            fixDecimal: 2
            leadingChar: "$"
            value: 1234.5
        }
        NumericField {
            objectName: "change"
            Layout.fillWidth: true
            minusColor: "red"
            enterNext: true
            value: -703.5
        }
    }
}
