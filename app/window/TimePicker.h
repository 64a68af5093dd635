// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DateTime.h"

#include <QTimeEdit>

// The time of day a picker shows for a date-time value: whole seconds, the milliseconds dropped, as "H:mm:ss".
QString PickerText(double dateTime);

// A time picker whose value is a whole date-time double (days since 1899-12-30). It shows and edits the time of
// day in whole seconds but keeps the value's full precision; the date is never shown.
class TimePicker : public QTimeEdit {
    Q_OBJECT

public:
    explicit TimePicker(QWidget *parent = nullptr);

    double DateTime() const { return FDateTime; }
    void SetDateTime(double value);

    // The time of day: the value's fractional part.
    long double Time() const { return rtl::TimeOfDay(FDateTime); }
    // Keeps the date and takes |frac(value)| as the time of day; nothing changes when that is the current one.
    void SetTime(double value);

protected:
    // Tab leaves the picker instead of stepping through its sections.
    bool focusNextPrevChild(bool next) override;

private:
    void TimeEdited(QTime time);

    double FDateTime = 0;
};
