// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Calculation.h"

#include "Exception.h"
#include "TimePicker.h"

#include <NValEdit/NValModel.h>

#include <QLocale>

#include <QCoreApplication>

namespace {

// The first two are held in single precision, where both are exact.
constexpr float RateOverhead = 9.0f;    // kbit/s added to the sum of the bit rates
constexpr float CapacityFactor = 10.75f; // MBytes per (kbit/s x day)
constexpr long double MinRecordFraction = 1e-5L; // days (0.864 s)

// A bit rate from the capacity and the other bit rate; the time is rounded to single precision first.
long double BitRate(long double C, long double otherRate, long double T)
{
    const float t = static_cast<float>(T);
    if (!(t > MinRecordFraction))
        throw rtl::Exception(QCoreApplication::translate("Calculation", "エラー：録画時間が小さ過ぎます"));
    const long double d = static_cast<long double>(t) * CapacityFactor;
    return C / d - otherRate - RateOverhead;
}

// The recording time; the bit-rate sum is rounded to single precision first, so a V + A too small to move 9 in
// that precision is refused as well.
double RecordTime(long double C, long double V, long double A)
{
    const float s = static_cast<float>(V + A + RateOverhead);
    if (!(s > RateOverhead))
        throw rtl::Exception(QCoreApplication::translate("Calculation", "エラー：ビットレートが小さ過ぎます"));
    return static_cast<double>(C / (static_cast<long double>(s) * CapacityFactor));
}

// The field's own text for a value set from outside, ungrouped and with "." for scripts; zero as "0", where the
// field shows nothing.
QString FieldText(long double value, FieldDigits field)
{
    NValModel model;
    model.SetMaxDigits(field.maxDigits);
    model.SetFixDecimal(field.fixDecimal);
    model.SetPutAComma(false);
    model.SetZeroDisplay(true);
    model.SetValue(value);
    return QString(model.Text()).replace(QLocale::system().decimalPoint(), QStringLiteral("."));
}

} // namespace

QString ResultText(Quantity unknown, long double result)
{
    switch (unknown) {
    case Quantity::Capacity:
        return FieldText(result, CapacityField);
    case Quantity::VideoRate:
    case Quantity::AudioRate:
        return FieldText(result, RateField);
    case Quantity::RecordTime:
        break;
    }
    return PickerText(static_cast<double>(result));
}

long double Calculate(Quantity unknown, long double C, long double V, long double A, long double T)
{
    if (unknown == Quantity::Capacity)
        return T * (V + A + RateOverhead) * CapacityFactor;
    if (unknown == Quantity::VideoRate)
        return BitRate(C, A, T);
    if (unknown == Quantity::AudioRate)
        return BitRate(C, V, T);
    return RecordTime(C, V, A);
}
