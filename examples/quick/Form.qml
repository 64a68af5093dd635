// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Window
import NValEdit

Window {
    width: 320
    height: 150
    visible: true
    title: "NumericField"

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        NumericField { objectName: "quantity"; width: 300; maxDigits: 6; fixDecimal: 0; value: 1000; focus: true }
        NumericField { objectName: "price"; width: 300; maxDigits: 9; fixDecimal: 2; leadingChar: "$"; value: 1234.5 }
        NumericField { objectName: "change"; width: 300; minusColor: "red"; enterNext: true; value: -703.5 }
    }
}
