// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "TimePicker.h"

#include "Units.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

const QString Format = QStringLiteral("H:mm:ss");

QTime ShownTime(double dateTime)
{
    // Dividing and multiplying back drops the milliseconds: 3,723,456 becomes 3,723,000, shown as
    // 1:02:03.
    return QTime::fromMSecsSinceStartOfDay(rtl::TimeOfDayMSecs(dateTime) / MSecsPerSecond * MSecsPerSecond);
}

} // namespace

QString PickerText(double dateTime)
{
    return ShownTime(dateTime).toString(Format);
}

TimePicker::TimePicker(QWidget *parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(Format);
    setWrapping(true);
    // Without an input method, typed digits reach the picker as plain key presses instead of being
    // composed first.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QTimeEdit::timeChanged, this, &TimePicker::TimeEdited);
}

void TimePicker::SetDateTime(double value)
{
    FDateTime = value;
    // Unblocked, timeChanged would run TimeEdited, which would put the shown whole seconds back
    // into FDateTime and lose its fraction of a second.
    const QSignalBlocker programmatic(this);
    setTime(ShownTime(value));
}

void TimePicker::SetTime(double value)
{
    // Compared without signs, as a value before the epoch has a negative fraction: -1.25 and 2.25
    // are both 6:00.
    if (std::fabs(rtl::TimeOfDay(value)) == std::fabs(Time()))
        return;
    SetDateTime(rtl::ReplaceTimeOfDay(FDateTime, value));
}

void TimePicker::TimeEdited(QTime time)
{
    // Only a changed time gets here, so until then the value keeps its milliseconds.
    FDateTime = rtl::ReplaceTimeOfDay(FDateTime, rtl::TimeFromMSecs(time.msecsSinceStartOfDay()));
}

bool TimePicker::focusNextPrevChild(bool next)
{
    // QDateTimeEdit's own would step through the sections. NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return QWidget::focusNextPrevChild(next);
}
