// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --compute: the quantity from the values given, or from recordings with their own overhead, as the window's field
// shows it; the calculation's errors and the usage errors.
#include "Answers.h"
#include "CaseName.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

namespace {

// Runs the command in the test's own process, from typed arguments to captured output. The first
// argument is the quantity asked for and the rest are options. Parsing happens before the capture
// starts, so a line the parser turns down fails the test through Asked, while a UsageError thrown
// by PrintComputation ends up in the Answer's usageError.
Answer Compute(const std::vector<const char *> &arguments)
{
    // The program's name is left out because Parsed puts it in front.
    QStringList line{QStringLiteral("--compute")};
    for (const char *argument : arguments)
        line << QString::fromUtf8(argument);
    const ComputeArguments asked = Asked<ComputeArguments>(line);
    // asked is captured by reference, which holds because AnswerOf calls the lambda before it
    // returns.
    return AnswerOf([&] { return PrintComputation(asked); });
}

// The recordings --from names: a.ts and b.ts hold their streams and 5 % more, as a transport stream does.
QMap<QString, Recording> Recordings()
{
    // The size is worked out from the full 3000 + 200 kbit/s before the rate is taken away, so the
    // recording has a size and a duration but an unknown video rate. That differs from radio.ts,
    // whose video rate is known to be 0.
    Recording withoutVideoRate = Broadcast(1000, 3000, 200);
    withoutVideoRate.videoKbps.reset();
    return {{QStringLiteral("a.ts"), Broadcast(1000, 3000, 200)},
            {QStringLiteral("b.ts"), Broadcast(1000, 1000, 200)},
            {QStringLiteral("radio.ts"), Broadcast(1000, 0, 200)},
            {QStringLiteral("unknown-video.ts"), withoutVideoRate}};
}

} // namespace

// One command line that has to succeed. The pointers are to string literals, which live as long as
// the program, so cases can be copied freely.
struct ComputeCase {
    std::string name;
    std::vector<const char *> arguments; // after --compute
    // Standard output as UTF-8 without its line end, which the test adds.
    const char *text;
};

class ComputeAnswerTest : public ::testing::TestWithParam<ComputeCase> {
protected:
    // Constructed anew for each case before the test body runs and destroyed after it, so the
    // replaced read function never outlasts a case.
    const StandInRecordings read{Recordings()};
};

TEST_P(ComputeAnswerTest, PrintsTheFieldsText)
{
    const Answer answer = Compute(GetParam().arguments);
    // Checked besides the status, because an Answer's status stays 0 when the command throws.
    EXPECT_EQ(answer.usageError, std::nullopt);
    EXPECT_EQ(answer.status, 0);
    // The whole output is compared, so an extra line or a missing line end fails too.
    EXPECT_EQ(answer.out, QString::fromUtf8(GetParam().text) + u'\n');
    EXPECT_EQ(answer.err, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Quantities, ComputeAnswerTest,
    ::testing::Values(
        ComputeCase{"Formula", {"time", "--capacity", "4700", "--video", "5000", "--audio", "192"}, "2:01:03"},
        ComputeCase{
            "TimeKeepsAllItsHours", {"time", "--capacity", "100000", "--video", "1000", "--audio", "128"}, "196:21:18"},
        ComputeCase{"TimeOfADay", {"capacity", "--video", "1000", "--audio", "128", "--time", "24:00:00"}, "12222.8"},
        ComputeCase{
            "TimeWithoutSeconds", {"capacity", "--video", "1000", "--audio", "128", "--time", "24:00"}, "12222.8"},
        ComputeCase{"TheUnknownsOwnValueIsNotRead",
                    {"time", "--capacity", "4700", "--video", "5000", "--audio", "192", "--time", "soon"},
                    "2:01:03"},
        ComputeCase{"LargestRateTheFieldHolds",
                    {"video", "--capacity", "4479.2", "--audio", "0", "--time", "0:00:36"},
                    "999998"},
        ComputeCase{"JsonValueInFull",
                    {"video", "--capacity", "4700", "--audio", "192", "--time", "1:45:00", "--json"},
                    R"({"quantity": "video", "value": 5795.0134932595474, "text": "5795"})"},
        ComputeCase{"JsonTimeInSeconds",
                    {"time", "--capacity", "4700", "--video", "5000", "--audio", "192", "--json"},
                    R"({"quantity": "time", "value": 7263.0039840281161, "text": "2:01:03"})"},
        // From a recording: its size, rates and duration, its bytes 1.05 times its streams'.
        ComputeCase{"CapacityFromARecording", {"capacity", "--from", "a.ts"}, "420.0"},
        ComputeCase{"CapacityForAnotherTime", {"capacity", "--from", "a.ts", "--time", "2:00:00"}, "3024.0"},
        ComputeCase{"TimeForAnotherCapacity", {"time", "--from", "a.ts", "--capacity", "840"}, "0:33:20"},
        ComputeCase{"VideoFromARecording", {"video", "--from", "a.ts"}, "3000"},
        ComputeCase{"AGivenValueBeforeTheRecordings", {"video", "--from", "a.ts", "--audio", "100"}, "3100"},
        ComputeCase{"AudioFromARecording", {"audio", "--from", "a.ts", "--video", "3100"}, "100"},
        // A set: sizes and durations add, rates are the mean by duration.
        ComputeCase{"CapacityOfASet", {"capacity", "--from", "a.ts", "--from", "b.ts"}, "577.5"},
        ComputeCase{"TimeOfASet", {"time", "--from", "a.ts", "--from", "b.ts"}, "0:33:20"},
        ComputeCase{"VideoOfASet", {"video", "--from", "a.ts", "--from", "b.ts"}, "2000"},
        ComputeCase{"RadioRecording", {"capacity", "--from", "radio.ts", "--time", "1:00:00"}, "94.5"},
        // the formula counts no frames, but the bounds of a frame rate are taken
        ComputeCase{"SmallestFrameRate",
                    {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "1"},
                    "254.6"},
        ComputeCase{"LargestFrameRate",
                    {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "300"},
                    "254.6"}),
    CaseName{});

struct FailureCase {
    std::string name;
    std::vector<const char *> arguments; // after --compute
    // 1 where the calculation itself reports an error, 2 where it has a result that is negative or
    // too long for the field.
    int status;
    // The message alone; Said adds the application's name in front and the line end.
    const char *error;
};

class ComputeFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ComputeFailureTest, SaysTheWindowsErrorOnStandardError)
{
    const Answer answer = Compute(GetParam().arguments);
    EXPECT_EQ(answer.usageError, std::nullopt);
    EXPECT_EQ(answer.status, GetParam().status);
    // A failed calculation leaves standard output empty, so a script reading it gets no partial
    // answer.
    EXPECT_EQ(answer.out, QString());
    EXPECT_EQ(answer.err, Said(QString::fromUtf8(GetParam().error)));
}

// JustBeyondTheFieldsDigits pairs with LargestRateTheFieldHolds above: at 36 seconds, capacity
// 4479.2 still gives the six digits 999998, while 4479.25 gives 1000010, one digit too many. Move
// both together if the field's width changes.
INSTANTIATE_TEST_SUITE_P(
    Calculations, ComputeFailureTest,
    ::testing::Values(FailureCase{"BitRatesTooSmall",
                                  {"time", "--capacity", "1", "--video", "0", "--audio", "0"},
                                  1,
                                  "エラー：ビットレートが小さ過ぎます"},
                      FailureCase{"TimeTooSmall",
                                  {"audio", "--capacity", "1", "--video", "0", "--time", "0:00:00"},
                                  1,
                                  "エラー：録画時間が小さ過ぎます"},
                      // what the field cannot hold as it is, is no answer
                      FailureCase{"BeyondTheFieldsDigits",
                                  {"capacity", "--video", "1e300", "--audio", "128", "--time", "0:30:00"},
                                  2,
                                  "エラー：結果 2.239583e+299 は欄の桁数に収まりません"},
                      FailureCase{"JustBeyondTheFieldsDigits",
                                  {"video", "--capacity", "4479.25", "--audio", "0", "--time", "0:00:36"},
                                  2,
                                  "エラー：結果 1000010 は欄の桁数に収まりません"},
                      FailureCase{"Negative",
                                  {"video", "--capacity", "0", "--audio", "128", "--time", "0:30:00"},
                                  2,
                                  "エラー：結果が負の値 -137 になります"}),
    CaseName{});

// A command line that parses but that the command itself rejects by throwing UsageError.
struct UsageCase {
    std::string name;
    std::vector<const char *> arguments; // after --compute
    const char *error;
};

class ComputeUsageTest : public ::testing::TestWithParam<UsageCase> {
protected:
    // Needed for MissingFromTheRecording, whose file reads well but lacks a video rate.
    const StandInRecordings read{Recordings()};
};

TEST_P(ComputeUsageTest, RaisesTheUsageErrorAndPrintsNothing)
{
    const Answer answer = Compute(GetParam().arguments);
    // An Answer without a usage error fails here, since an empty optional equals no string. The
    // status is left unchecked: it keeps its initial 0 when the command throws.
    EXPECT_EQ(answer.usageError, QString::fromUtf8(GetParam().error));
    EXPECT_EQ(answer.out, QString());
    EXPECT_EQ(answer.err, QString());
}

// The frame rates 0.5 and 300.1 lie just outside the bounds 1 and 300 that ComputeAnswerTest
// accepts. An empty value, as in --video=, is an error and does not count as 0, and 60 minutes are
// not carried over into the hour.
INSTANTIATE_TEST_SUITE_P(
    Options, ComputeUsageTest,
    ::testing::Values(
        UsageCase{
            "UnknownQuantity", {"speed"}, "--compute には capacity, video, audio, time のどれかを指定します: speed"},
        UsageCase{"NotANumber",
                  {"time", "--capacity", "x", "--video", "1", "--audio", "1"},
                  "--capacity: 'x' は浮動小数点数ではありません"},
        UsageCase{"EmptyNumber",
                  {"time", "--capacity", "1", "--video=", "--audio", "1"},
                  "--video: '' は浮動小数点数ではありません"},
        UsageCase{"NotATime",
                  {"video", "--capacity", "1", "--audio", "1", "--time", "1:60:00"},
                  "--time: '1:60:00' は時間（H:MM:SS）ではありません"},
        UsageCase{"MissingValue", {"time", "--video", "5000", "--audio", "192"}, "--capacity の値がありません"},
        UsageCase{"MissingFromTheRecording", {"time", "--from", "unknown-video.ts"}, "--video の値がありません"},
        UsageCase{"UnknownContainer",
                  {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--container", "avi"},
                  "--container には formula, ts, m2ts, ps, mp4, mkv のどれかを指定します: avi"},
        UsageCase{"NoFrameRate",
                  {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "0"},
                  "--fps には 1 から 300 までの数を指定します: 0"},
        UsageCase{"FrameRateBelowOne",
                  {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "0.5"},
                  "--fps には 1 から 300 までの数を指定します: 0.5"},
        UsageCase{"FrameRateAboveThreeHundred",
                  {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "300.1"},
                  "--fps には 1 から 300 までの数を指定します: 300.1"},
        UsageCase{"InfiniteFrameRate",
                  {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "inf"},
                  "--fps には 1 から 300 までの数を指定します: inf"},
        UsageCase{"FrameRateNoNumber",
                  {"capacity", "--video", "1000", "--audio", "128", "--time", "0:30:00", "--fps", "abc"},
                  "--fps には 1 から 300 までの数を指定します: abc"}),
    CaseName{});

TEST(Compute, NamesEachRecordingThatCannotBeRead)
{
    const StandInRecordings read{Recordings()};
    // The readable a.ts stands between two unknown names, which shows that reading goes on after
    // the first refusal and that only the refused files are named.
    const Answer answer = Compute({"capacity", "--from", "bad.mp4", "--from", "a.ts", "--from", "worse.mkv"});

    // one line each, as the usage error's own line begins
    EXPECT_EQ(answer.usageError, QStringLiteral("bad.mp4: %1\n%2: worse.mkv: %1")
                                     .arg(StandInRecordings::Refusal, QCoreApplication::applicationName()));
    EXPECT_EQ(answer.out, QString());
}

// A container given beside recordings is the model's, not the recordings' own overhead.
TEST(Compute, AGivenContainerTakesThePlaceOfTheRecordingsOverhead)
{
    const StandInRecordings read{Recordings()};
    const Answer fromFile = Compute({"capacity", "--from", "a.ts", "--container", "ts"});
    // 0:16:40 is the 1000 seconds of a.ts, and the rates are its own, so the two commands differ
    // only in where the values come from.
    const Answer given =
        Compute({"capacity", "--video", "3000", "--audio", "200", "--time", "0:16:40", "--container", "ts"});

    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, given.out);
    // 420.0 is what a.ts gives with its own factor of 1.05, so this fails if --container is
    // ignored beside --from.
    EXPECT_NE(fromFile.out, QStringLiteral("420.0\n"));
}

namespace {

// Reads the unrounded number from a --json answer; the text beside it is rounded for the field and
// could hide a small difference. Output that is no JSON object yields 0, and a failed command is
// recorded as a failure without stopping the test.
double ComputedValue(const Answer &answer)
{
    EXPECT_EQ(answer.status, 0) << answer.err.toStdString();
    return QJsonDocument::fromJson(answer.out.toUtf8()).object().value(QStringLiteral("value")).toDouble();
}

} // namespace

// A transport stream carries a PES header with every video frame.
TEST(Compute, TheFrameRateReachesTheContainerModel)
{
    // Returns the capacity for one hour at the given frame rate; nullptr leaves --fps off the
    // command line.
    const auto capacity = [](const char *fps) {
        std::vector<const char *> arguments{"capacity", "--video", "3000",        "--audio", "200",
                                            "--time",   "1:00:00", "--container", "ts",      "--json"};
        if (fps) {
            arguments.push_back("--fps");
            arguments.push_back(fps);
        }
        return ComputedValue(Compute(arguments));
    };

    // One hour holds about 215784 frames at 59.94 and 86314 at 23.976, so the headers alone make
    // the first larger at equal bit rates.
    EXPECT_GT(capacity("59.94"), capacity("23.976"));
    // Without --fps the model counts 29.97 frames per second. The doubles are compared without
    // tolerance, so both commands have to arrive at the very same value.
    EXPECT_EQ(capacity(nullptr), capacity("29.97"));
}
