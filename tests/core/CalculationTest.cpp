// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The recording calculation as a pure function: the worked examples, the two checks and their messages.
#include "Calculation.h"
#include "CaseName.h"
#include "DateTime.h"
#include "Exception.h"
#include "FloatText.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

constexpr double DesignDateTime = 38102.0208333333;

// T as the picker gives it after its time was set to `time` (days) on the form's date.
long double PickerTime(double time)
{
    return rtl::TimeOfDay(rtl::ReplaceTimeOfDay(DesignDateTime, time));
}

long double PickerTime(const char *text)
{
    return PickerTime(rtl::TextToTime(QString::fromUtf8(text), QStringLiteral(":")));
}

// The recording time of 4700 MBytes at 5000 + 192 kbit/s, which later examples start from.
const long double TwoHoursOneMinute = Calculate(Quantity::RecordTime, 4700, 5000, 192, 0);

// The capacity of 0:30:00 at 1000 + 128 kbit/s, which a later example starts from.
const long double HalfHourCapacity = Calculate(Quantity::Capacity, 0, 1000, 128, PickerTime("0:30:00"));

} // namespace

struct CalculationCase {
    std::string name;
    Quantity unknown;
    long double C, V, A, T;
    const char *digits; // the result's leading digits
};

class CalculationTest : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationTest, GivesTheWorkedResult)
{
    const auto &c = GetParam();
    EXPECT_THAT(nvaledit::FormatFixed(Calculate(c.unknown, c.C, c.V, c.A, c.T), 15), ::testing::StartsWith(c.digits));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculationTest,
    ::testing::Values(
        // T carries the rounding of the picker's double: 254.640625 exactly only for T = 1/48
        CalculationCase{"CapacityHalfHour", Quantity::Capacity, 0, 1000, 128, PickerTime("0:30:00"), "254.6406250296"},
        CalculationCase{"CapacityExactTime", Quantity::Capacity, 0, 1000, 128, 1.0L / 48, "254.64062500000"},
        CalculationCase{"CapacityOneHour", Quantity::Capacity, 0, 6000, 192, PickerTime("1:00:00"), "2777.5312498"},
        // T rounded to single precision: an unrounded T would give 10356.0233
        CalculationCase{"VideoRate", Quantity::VideoRate, 4700, 0, 128, PickerTime("1:00:00"), "10356.0229430"},
        CalculationCase{"AudioRate", Quantity::AudioRate, 4700, 5000, 0, PickerTime("2:00:00"), "237.5114715"},
        CalculationCase{"RecordTime", Quantity::RecordTime, 4700, 5000, 192, 0, "0.0840625461"},
        CalculationCase{"CapacityFromThatTime", Quantity::Capacity, 0, 5000, 192,
                        PickerTime(static_cast<double>(TwoHoursOneMinute)), "4700.0000001"},
        CalculationCase{"RecordTimeFromCapacity", Quantity::RecordTime, HalfHourCapacity, 1000, 128, 0,
                        "0.02083333333"},
        CalculationCase{"RecordTimeBeyondADay", Quantity::RecordTime, 100000, 1000, 128, 0, "8.1814648"},
        CalculationCase{"RecordTimeOfNoCapacity", Quantity::RecordTime, 0, 1000, 128, 0, "0.000000000000000"},
        // no capacity leaves the negative of the other rate and the overhead
        CalculationCase{"VideoRateOfNoCapacity", Quantity::VideoRate, 0, 0, 128, PickerTime("1:00:00"), "-137.000"},
        CalculationCase{"AudioRateOfNoCapacity", Quantity::AudioRate, 0, 5000, 0, PickerTime("1:00:00"), "-5009.000"},
        CalculationCase{"NegativeInputsFlowThrough", Quantity::Capacity, 0, -2000, 128, PickerTime("1:00:00"),
                        "-834.46874995"}),
    CaseName{});

TEST(Calculation, RecordTimeIsRoundedToDoublePrecision)
{
    const long double x = Calculate(Quantity::RecordTime, 4700, 5000, 192, 0);
    EXPECT_EQ(x, static_cast<long double>(static_cast<double>(x)));
    EXPECT_NE(x, 4700.0L / (5201.0L * 10.75L));
}

struct RefusalCase {
    std::string name;
    Quantity unknown;
    long double V, A, T;
    const char *message;
};

class CalculationRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CalculationRefusalTest, RaisesItsMessage)
{
    const auto &c = GetParam();
    try {
        Calculate(c.unknown, 4700, c.V, c.A, c.T);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
}

const char *const TimeTooSmall = "エラー：録画時間が小さ過ぎます";
const char *const RateTooSmall = "エラー：ビットレートが小さ過ぎます";

INSTANTIATE_TEST_SUITE_P(
    Checks, CalculationRefusalTest,
    ::testing::Values(
        RefusalCase{"VideoRateWithoutTime", Quantity::VideoRate, 0, 128, PickerTime("0:00:00"), TimeTooSmall},
        RefusalCase{"AudioRateWithoutTime", Quantity::AudioRate, 5000, 0, PickerTime("0:00:00"), TimeTooSmall},
        // 1e-5 in single precision lies below the extended 1e-5
        RefusalCase{"TimeAtTheLimit", Quantity::VideoRate, 0, 128, 1e-5L, TimeTooSmall},
        RefusalCase{"TimeBelowOneSecond", Quantity::AudioRate, 5000, 0, 0.8L / 86400, TimeTooSmall},
        RefusalCase{"NoBitRate", Quantity::RecordTime, 0, 0, 0, RateTooSmall},
        RefusalCase{"NegativeBitRateSum", Quantity::RecordTime, 100, -200, 0, RateTooSmall},
        // too small to move 9 in single precision (half its spacing there is 2^-21)
        RefusalCase{"BitRateLostInSinglePrecision", Quantity::RecordTime, 4e-7L, 0, 0, RateTooSmall}),
    CaseName{});

TEST(Calculation, AcceptsTheSmallestInputsAboveTheLimits)
{
    EXPECT_GT(Calculate(Quantity::VideoRate, 4700, 0, 128, PickerTime("0:00:01")), 0);
    EXPECT_GT(Calculate(Quantity::RecordTime, 4700, 5e-7L, 0, 0), 0);
}

// What the command line may print as an answer: the field's own value, never one its rules would clamp.
TEST(FieldHolds, TheResultsTheFieldShowsAsTheyAre)
{
    const struct {
        Quantity unknown;
        long double result;
        bool holds;
    } cases[] = {
        {Quantity::Capacity, 999999.94L, true},
        {Quantity::Capacity, 999999.95L, false},
        {Quantity::Capacity, 0, true},
        {Quantity::Capacity, -0.01L, false},
        {Quantity::VideoRate, 999999.4L, true},
        {Quantity::VideoRate, 999999.5L, false},
        {Quantity::AudioRate, -137, false},
        {Quantity::VideoRate, 1e300L, false},
        {Quantity::RecordTime, 1e6L, true},
        {Quantity::RecordTime, -1e-9L, false},
        {Quantity::Capacity, std::numeric_limits<long double>::infinity(), false},
        {Quantity::RecordTime, std::numeric_limits<long double>::quiet_NaN(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldHolds(c.unknown, c.result), c.holds) << static_cast<double>(c.result);
}
