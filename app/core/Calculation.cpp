// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Calculation.h"

#include "Exception.h"
#include "Units.h"

#include <NValEdit/NValModel.h>

#include <QLocale>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The first two are held in single precision, where both are exact.
constexpr float RateOverhead = 9.0f;             // kbit/s added to the sum of the bit rates
constexpr float CapacityFactor = 10.75f;         // MBytes per (kbit/s x day)
constexpr long double MinRecordFraction = 1e-5L; // days (0.864 s)

void RequireRecordTime(bool enough)
{
    if (!enough)
        throw rtl::Exception(QCoreApplication::translate("Calculation", "エラー：録画時間が小さ過ぎます"));
}

void RequireBitRates(bool enough)
{
    if (!enough)
        throw rtl::Exception(QCoreApplication::translate("Calculation", "エラー：ビットレートが小さ過ぎます"));
}

// A bit rate from the capacity and the other bit rate; the time is rounded to single precision first.
long double BitRate(long double C, long double otherRate, long double T)
{
    const float t = static_cast<float>(T);
    RequireRecordTime(t > MinRecordFraction);
    const long double d = static_cast<long double>(t) * CapacityFactor;
    return C / d - otherRate - RateOverhead;
}

// The recording time; the bit-rate sum is rounded to single precision first, so a V + A too small to move 9 in
// that precision is refused as well.
double RecordTime(long double C, long double V, long double A)
{
    const float s = static_cast<float>(V + A + RateOverhead);
    RequireBitRates(s > RateOverhead);
    return static_cast<double>(C / (static_cast<long double>(s) * CapacityFactor));
}

// Where the size is not affine in the audio's rate, the largest rate at which the file is at most C; none is above
// `beyond`, where the stream alone is C. Above `risingFrom` the size rises with the rate, so where the file fits at
// that rate the answer is bisected above it. Below it the size dips here and there, so the rates are walked down in
// steps narrower than any dip to the first that fits, and the answer bisected within that step. None fitting, the
// line through the sizes at 0 and 1 answers, as where the size is affine.
template <typename Size>
long double LargestAudioRateThatFits(const Size &capacity, long double C, long double risingFrom, long double beyond)
{
    constexpr long double Step = 0.1L; // kbit/s
    const auto bisect = [&](long double fits, long double over) {
        for (;;) {
            const long double middle = fits + (over - fits) / 2;
            if (middle <= fits || middle >= over)
                return fits;
            (capacity(middle) <= C ? fits : over) = middle;
        }
    };
    if (beyond > risingFrom && capacity(risingFrom) <= C)
        return bisect(risingFrom, beyond);
    const long double top = std::min(risingFrom, beyond);
    for (long double step = std::ceil(top / Step) - 1; step >= 0; --step) {
        const long double rate = step * Step;
        if (capacity(rate) <= C)
            return bisect(rate, std::min(top, rate + Step));
    }
    return (C - capacity(0)) / (capacity(1) - capacity(0));
}

// The answer of a container's model or a measured overhead. The size is affine in each quantity, so the unknown one
// is where the line through its values at 0 and 1 reaches the capacity; but for the audio's rate where audio is alone
// in a transport stream, which is found on the model itself. A stream of rate 0 is none, but the one whose rate is
// sought is there, at 0 as at 1. A capacity below what the container needs for no time at all gives no time.
long double PackagedCalculate(Quantity unknown, long double C, long double V, long double A, long double T,
                              const Packaging &packaging)
{
    const bool hasVideo = unknown == Quantity::VideoRate || V > 0;
    const bool hasAudio = unknown == Quantity::AudioRate || A > 0;
    const auto capacity = [&](long double v, long double a, long double days) {
        return PackagedBytes(packaging, {v, a, hasVideo, hasAudio}, days * SecondsPerDay) / BytesPerMByte;
    };
    const auto reaching = [C](long double at0, long double at1) { return (C - at0) / (at1 - at0); };
    switch (unknown) {
    case Quantity::Capacity:
        return capacity(V, A, T);
    case Quantity::VideoRate:
        RequireRecordTime(T > MinRecordFraction);
        return reaching(capacity(0, A, T), capacity(1, A, T));
    case Quantity::AudioRate:
        RequireRecordTime(T > MinRecordFraction);
        if (const auto risingFrom = AudioRateRisingFrom(packaging, hasVideo)) {
            const long double beyond = C * BytesPerMByte / (BytesPerSecondPerKbps * T * SecondsPerDay);
            return LargestAudioRateThatFits([&](long double a) { return capacity(V, a, T); }, C, *risingFrom, beyond);
        }
        return reaching(capacity(V, 0, T), capacity(V, 1, T));
    case Quantity::RecordTime:
        break;
    }
    RequireBitRates(V + A > 0);
    return static_cast<double>(std::max(0.0L, reaching(capacity(V, A, 0), capacity(V, A, 1))));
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
    // The picker's seconds: the milliseconds rounded, then dropped.
    return DurationText(static_cast<double>(std::trunc(std::round(result * MSecsPerDay) / MSecsPerSecond)));
}

bool FieldHolds(Quantity unknown, long double result)
{
    if (!std::isfinite(result) || result < 0)
        return false;
    if (unknown == Quantity::RecordTime)
        return true;
    const FieldDigits field = unknown == Quantity::Capacity ? CapacityField : RateField;
    // what the field rounds to must still have no more than its digits
    const long double scale = std::pow(10.0L, field.fixDecimal);
    return std::round(result * scale) < std::pow(10.0L, field.maxDigits);
}

QString DurationText(double wholeSeconds)
{
    const auto twoDigits = [](double value) { return QStringLiteral("%1").arg(value, 2, 'f', 0, QLatin1Char('0')); };
    const double magnitude = std::fabs(wholeSeconds);
    return QStringLiteral("%1%2:%3:%4")
        .arg(wholeSeconds < 0 ? QStringLiteral("-") : QString(),
             QString::number(std::floor(magnitude / SecondsPerHour), 'f', 0),
             twoDigits(std::fmod(std::floor(magnitude / SecondsPerMinute), 60)),
             twoDigits(std::fmod(magnitude, SecondsPerMinute)));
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

long double Calculate(Quantity unknown, long double C, long double V, long double A, long double T,
                      const Packaging &packaging)
{
    if (packaging.IsFormula())
        return Calculate(unknown, C, V, A, T);
    return PackagedCalculate(unknown, C, V, A, T, packaging);
}
