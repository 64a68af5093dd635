// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ContainerModel.h"

#include <QString>

// The quantity of a recording that the calculation finds from the other three.
enum class Quantity { Capacity, VideoRate, AudioRate, RecordTime };

// Finds `unknown` from the capacity C (MBytes), the video and audio bit rates V and A (kbit/s) and the recording
// time T (days); the input of the unknown quantity itself is not read. A recording time comes back already
// rounded to double precision. Raises rtl::Exception when the recording time is too small for a bit rate or
// the bit rates are too small for a recording time.
long double Calculate(Quantity unknown, long double C, long double V, long double A, long double T);

// The same with the streams in `packaging`: the formula when it is Container::AsDesigned, otherwise the container
// model, in which the capacity is the file's size. The window and the command line both come here.
long double Calculate(Quantity unknown, long double C, long double V, long double A, long double T,
                      const Packaging &packaging);

// The window's numeric fields: at most `maxDigits` digits, `fixDecimal` of them after the point.
struct FieldDigits {
    int maxDigits;
    int fixDecimal;
};
constexpr FieldDigits CapacityField{7, 1};
constexpr FieldDigits RateField{6, 0};

// A result of Calculate as the window's field shows it, without grouping and with "." as the decimal point:
// rounded to the field's decimals and kept within its digits ("254.6", "10356"), a recording time in the picker's
// whole seconds, its hours going on past a day ("2:01:03", "196:21:18").
QString ResultText(Quantity unknown, long double result);

// Whether the result is one the field of `unknown` shows as it is: not negative, and within the field's digits (a
// time of any number of hours). Outside them the window's field keeps what its rules make of it; a script must not
// take that for the answer.
bool FieldHolds(Quantity unknown, long double result);

// Whole seconds as h:mm:ss, the hours going on past a day ("196:21:18"); in floating point, since a file may claim
// any duration.
QString DurationText(double wholeSeconds);
