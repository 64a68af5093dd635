// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --fit: its options checked before any file is read, what each asks of the plan, and the plan as a table and as
// JSON lines that say the same.
#include "Answers.h"
#include "CaseName.h"
#include "Files.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Decodes each word as UTF-8, so a case table can hold plain C strings and still name Japanese
// options or files.
QStringList Words(const std::vector<const char *> &words)
{
    QStringList list;
    for (const char *word : words)
        list << QString::fromUtf8(word);
    return list;
}

// Runs the command the way a user would, from words to answer. The words are parsed before
// AnswerOf is entered, so the Answer holds only what PrintFitPlan itself does. The option errors
// that the tests below expect in usageError are therefore raised by PrintFitPlan, not by the
// parsing.
Answer Fit(const QStringList &arguments)
{
    const FitArguments asked = Asked<FitArguments>(QStringList{QStringLiteral("--fit")} + arguments);
    return AnswerOf([&] { return PrintFitPlan(asked); });
}

// Four-second recordings with a 1080-line picture unless they say otherwise.
QMap<QString, Recording> Recordings()
{
    // Audio only: a video rate of 0 is a known value, unlike the empty picture size and frame
    // rate. It stands for a recording without video, where no-picture.ts has video whose size is
    // not known.
    Recording radio = Broadcast(4, 0, 128, 1);
    radio.width.reset();
    radio.height.reset();
    radio.frameRate.reset();
    Recording noDuration = Broadcast(4, 3000, 128);
    noDuration.seconds.reset();
    Recording noAudioRate = Broadcast(4, 3000, 128);
    noAudioRate.audioKbps.reset();
    // The frame rate stays set. One missing part of the picture has to be enough for --same
    // quality to be refused and for the default to fall back to the same rate.
    Recording noPicture = Broadcast(4, 3000, 128);
    noPicture.width.reset();
    noPicture.height.reset();
    // a.ts and b.ts differ only in their audio rate, 320 against 128 kbit/s, so a difference
    // between their plans comes from the audio. Their 20000 kbit/s of video is high enough that
    // the DVD limit, and not the source, holds them. A file name that is not a key here is read as
    // no recording, which the tests use for bad.mp4 and worse.mkv.
    return {{QStringLiteral("a.ts"), Broadcast(4, 20000, 320)},
            {QStringLiteral("b.ts"), Broadcast(4, 20000, 128)},
            {QStringLiteral("録画.ts"), Broadcast(4, 3000, 128)},
            {QStringLiteral("\x1b[2J.ts"), Broadcast(4, 3000, 128)},
            {QStringLiteral("radio.ts"), radio},
            {QStringLiteral("no-duration.ts"), noDuration},
            {QStringLiteral("no-audio-rate.ts"), noAudioRate},
            {QStringLiteral("no-picture.ts"), noPicture}};
}

// The JSON lines of a plan: one a recording, then the plan's own.
QList<QJsonObject> JsonLines(const Answer &answer)
{
    QList<QJsonObject> objects;
    // The output ends in a line end, so splitting leaves an empty last piece, which must be
    // skipped or it would count as a line that is no JSON.
    for (const QString &line : answer.out.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        // EXPECT and not ASSERT, as gtest's ASSERT macros return without a value and so work only
        // in void functions. A line that fails to parse still adds an empty object, so the count
        // of lines stays right.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        objects << document.object();
    }
    return objects;
}

double Number(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    EXPECT_TRUE(value.isDouble()) << key;
    return value.toDouble();
}

// The cells of a table line: the columns stand two or more blanks apart.
QStringList Cells(const QString &line)
{
    // One blank does not separate cells, so "ビデオ kbit/s" and "2 枚" each stay whole. A file name
    // with two blanks in a row would be cut apart, so the recordings here have none. Static, so
    // that the expression is compiled once.
    static const QRegularExpression apart(QStringLiteral(" {2,}"));
    return line.trimmed().split(apart);
}

class FitTest : public ::testing::Test {
protected:
    const StandInRecordings read{Recordings()};
};

} // namespace

// One wrong choice of options and the exact words it is refused with. The name becomes part of the
// test's name, so it must be unique in its suite and keep to letters, digits and underscores.
struct ChoiceCase {
    std::string name;
    std::vector<const char *> arguments; // after --fit, before the file
    const char *error;
};

class FitChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    const StandInRecordings read{Recordings()};
};

TEST_P(FitChoiceTest, IsRefusedBeforeAnyFileIsRead)
{
    // a.ts is a good recording, so the refusal can come from the options alone.
    const Answer answer = Fit(Words(GetParam().arguments) << QStringLiteral("a.ts"));

    EXPECT_EQ(answer.usageError, QString::fromUtf8(GetParam().error));
    // Reading a long recording takes time, so a wrong option has to be found first. The count
    // shows that order, which the message alone would not. The message is handed on as a usage
    // error and is not printed as well, hence the two empty outputs.
    EXPECT_EQ(read.Reads(), 0);
    EXPECT_EQ(answer.out, QString());
    EXPECT_EQ(answer.err, QString());
}

// The messages quote the value as it was typed, "1e12" and not a reformatted number. Three kinds
// of bad number are kept apart: text that is no number ("x", and "nan" too), a number too large
// for a double ("1e400"), and a double out of range ("0", "-1", "1e12"). The margin's range is
// half open, so 0 is taken, as a later test does, and 50 is not. Exactly one of the three ways to
// give the room must be used: none, two and three all get the same message.
INSTANTIATE_TEST_SUITE_P(
    Options, FitChoiceTest,
    ::testing::Values(
        ChoiceCase{"NoRoom", {}, "--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します"},
        ChoiceCase{"TwoRooms",
                   {"--capacity", "4700", "--medium", "dvd"},
                   "--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します"},
        ChoiceCase{"ThreeRooms",
                   {"--capacity", "4700", "--medium", "dvd", "--capacity-of", "/"},
                   "--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します"},
        ChoiceCase{"NoCapacity", {"--capacity", "0"}, "--capacity には正の数を指定します: 0"},
        ChoiceCase{"NegativeCapacity", {"--capacity", "-1"}, "--capacity には正の数を指定します: -1"},
        ChoiceCase{"CapacityBeyondAnyDisc", {"--capacity", "1e12"}, "--capacity には正の数を指定します: 1e12"},
        ChoiceCase{"CapacityNoNumber", {"--capacity", "x"}, "--capacity: 'x' は浮動小数点数ではありません"},
        ChoiceCase{"CapacityTooLarge", {"--capacity", "1e400"}, "--capacity の値が大き過ぎます: 1e400"},
        ChoiceCase{"UnknownMedium",
                   {"--medium", "floppy"},
                   "--medium には cd, dvd, dvd-dl, bd, bd-dl, bd-xl のどれかを指定します: floppy"},
        ChoiceCase{"ProgramStreamIsNoFileContainer",
                   {"--medium", "dvd", "--container", "ps"},
                   "--fit の --container には ts, m2ts, mp4, mkv のどれかを指定します: ps"},
        ChoiceCase{"FormulaIsNoContainer",
                   {"--capacity", "100", "--container", "formula"},
                   "--fit の --container には ts, m2ts, mp4, mkv のどれかを指定します: formula"},
        ChoiceCase{
            "UnknownSame", {"--capacity", "100", "--same", "best"}, "--same には quality か rate を指定します: best"},
        ChoiceCase{
            "NegativeAudio", {"--capacity", "100", "--audio", "-96"}, "--audio には 0 以上の数を指定します: -96"},
        ChoiceCase{"NegativeMargin",
                   {"--capacity", "100", "--margin", "-1"},
                   "--margin には 0 以上 50 未満の数を指定します: -1"},
        ChoiceCase{"HalfTheRoomAsMargin",
                   {"--capacity", "100", "--margin", "50"},
                   "--margin には 0 以上 50 未満の数を指定します: 50"},
        ChoiceCase{
            "MarginNoNumber", {"--capacity", "100", "--margin", "nan"}, "--margin: 'nan' は浮動小数点数ではありません"},
        ChoiceCase{"MarginTooLarge", {"--capacity", "100", "--margin", "1e400"}, "--margin の値が大き過ぎます: 1e400"},
        ChoiceCase{
            "UnknownTvSystem", {"--medium", "dvd", "--tv", "secam"}, "--tv には ntsc, pal のどれかを指定します: secam"},
        ChoiceCase{"TvSystemOfFiles",
                   {"--medium", "dvd", "--container", "mkv", "--tv", "pal"},
                   "--tv は DVD-Video の計画（--medium dvd か dvd-dl、--container なし）で使います"},
        ChoiceCase{"TvSystemOfABluRay",
                   {"--medium", "bd", "--tv", "ntsc"},
                   "--tv は DVD-Video の計画（--medium dvd か dvd-dl、--container なし）で使います"},
        ChoiceCase{"NoDiscs", {"--medium", "dvd", "--discs", "0"}, "--discs には auto か 1 以上の整数を指定します: 0"},
        ChoiceCase{"DiscsNoNumber",
                   {"--medium", "dvd", "--discs", "two"},
                   "--discs には auto か 1 以上の整数を指定します: two"},
        ChoiceCase{"DiscsOfAFolder",
                   {"--capacity-of", "/", "--discs", "auto"},
                   "--discs は --medium か --capacity と一緒に使います"},
        ChoiceCase{"LeastQualityWithoutDiscs",
                   {"--medium", "dvd", "--least-bpp", "0.1"},
                   "--least-bpp は --discs と一緒に使います"},
        ChoiceCase{"LeastQualityBelowTheFloor",
                   {"--medium", "dvd", "--discs", "auto", "--least-bpp", "0.01"},
                   "--least-bpp には 0.02 以上の数を指定します: 0.01"},
        ChoiceCase{"LeastQualityNoNumber",
                   {"--medium", "dvd", "--discs", "auto", "--least-bpp", "x"},
                   "--least-bpp: 'x' は浮動小数点数ではありません"}),
    CaseName{});

// A DVD-Video has at most 99 titles: one more recording is a usage error before any is read.
TEST_F(FitTest, ADvdVideoOfMoreThanNinetyNineTitlesIsRefusedBeforeAnyFileIsRead)
{
    // The options stand first and the files last, so the tests below can put more options in front
    // and take a file off the end. The same file may be named many times; each naming is a title
    // of its own.
    QStringList arguments{QStringLiteral("--medium"), QStringLiteral("dvd-dl")};
    for (int i = 0; i < 100; ++i)
        arguments << QStringLiteral("a.ts");
    const Answer answer = Fit(arguments);
    EXPECT_EQ(answer.usageError, QStringLiteral("DVD-Video のタイトルは 99 までですが、録画が 100 あります"));
    // This must stand before the next calls to Fit, which do read the recordings and would raise
    // the count.
    EXPECT_EQ(read.Reads(), 0);
    // as files on the disc, or 99 titles, they are planned
    EXPECT_EQ(Fit(QStringList{QStringLiteral("--container"), QStringLiteral("mkv")} + arguments).status, 0);
    // Takes off one a.ts and leaves 99, the largest number allowed. Naming PAL keeps it a
    // DVD-Video plan, as --tv is refused for other plans.
    arguments.removeLast();
    const Answer most = Fit(QStringList{QStringLiteral("--tv"), QStringLiteral("pal")} + arguments);
    EXPECT_EQ(most.status, 0) << most.err.toStdString();
}

TEST_F(FitTest, AMissingFolderIsSaidBeforeAnyFileIsRead)
{
    const QTemporaryDir scratch;
    // The path lies in a new, empty directory and is not created, so it is sure to be missing on
    // each machine.
    const QString folder = scratch.filePath(QStringLiteral("none"));
    const Answer answer = Fit({QStringLiteral("--capacity-of"), folder, QStringLiteral("a.ts")});

    // The option itself is well formed, so this is a failure of the run with status 2 and a line
    // on standard error, not a usage error. It still comes before the reading.
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.err, Said(folder + QStringLiteral(": フォルダーがありません")));
    EXPECT_EQ(answer.out, QString());
    EXPECT_EQ(read.Reads(), 0);
}

// The good a.ts stands between the two bad files: reading goes on after the first failure, so one
// run names both, in the order given. No plan is made for the one file that could be read.
TEST_F(FitTest, NamesEachFileThatIsNoRecording)
{
    const Answer answer = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("bad.mp4"),
                               QStringLiteral("a.ts"), QStringLiteral("worse.mkv")});

    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.err, Said(QStringLiteral("bad.mp4: ") + StandInRecordings::Refusal) +
                              Said(QStringLiteral("worse.mkv: ") + StandInRecordings::Refusal));
    EXPECT_EQ(answer.out, QString());
}

// A rate turns into a size only by way of the duration, so one unknown duration stops the whole
// set. No option can supply it, and it is an ordinary failure, where the unknown audio rate in the
// next test is a usage error that --audio settles.
TEST_F(FitTest, ARecordingOfUnknownDurationCannotBePlanned)
{
    const Answer answer = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("a.ts"),
                               QStringLiteral("no-duration.ts")});

    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.err, Said(QStringLiteral("no-duration.ts の録画時間が分からないので計画できません")));
    EXPECT_EQ(answer.out, QString());
}

TEST_F(FitTest, AnUnknownAudioRateNeedsOneForAll)
{
    const Answer without = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("a.ts"),
                                QStringLiteral("no-audio-rate.ts")});
    EXPECT_EQ(without.usageError,
              QStringLiteral("no-audio-rate.ts: 音声ビットレートが分かりません。--audio で指定します"));

    const Answer with =
        Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("--audio"), QStringLiteral("96"),
             QStringLiteral("--json"), QStringLiteral("a.ts"), QStringLiteral("no-audio-rate.ts")});
    EXPECT_EQ(with.status, 0) << with.err.toStdString();
    const QList<QJsonObject> lines = JsonLines(with);
    ASSERT_EQ(lines.size(), 3);
    // --audio holds for the whole set. It also replaces the known 320 kbit/s of a.ts and does not
    // merely fill the gap of no-audio-rate.ts.
    EXPECT_EQ(Number(lines[0], "audio_kbps"), 96);
    EXPECT_EQ(Number(lines[1], "audio_kbps"), 96);
}

// Bits per pixel need the pixels per second, so a picture of unknown size cannot share a quality.
// Only the file that lacks it is listed. Without --same the same set is planned at the same rate
// instead, as the case RateWhereAPictureIsUnknown shows.
TEST_F(FitTest, TheSameQualityNeedsEveryPicture)
{
    const Answer answer = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("--same"),
                               QStringLiteral("quality"), QStringLiteral("no-picture.ts"), QStringLiteral("a.ts")});

    EXPECT_EQ(answer.usageError,
              QStringLiteral("--same quality には画面サイズとフレームレートが要ります。分からない録画: no-picture.ts"));
}

TEST_F(FitTest, ASetThatCannotFitIsSaidOnOneLine)
{
    // The audio of a.ts alone takes 320 kbit/s × 4 s / 8000 = 0.16 MB, sixteen times the room of
    // 0.01 MB, so no video rate could make it fit.
    const Answer answer = Fit({QStringLiteral("--capacity"), QStringLiteral("0.01"), QStringLiteral("a.ts")});

    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, QString());
    // Said of an empty text is the prefix and the line end; cutting one character leaves the
    // prefix. The middle of the message is left open, and the count of line ends below shows that
    // it stays on one line.
    EXPECT_THAT(answer.err.toStdString(),
                ::testing::AllOf(::testing::StartsWith(Said(QString()).chopped(1).toStdString()),
                                 ::testing::EndsWith("に入りません\n")));
    EXPECT_EQ(answer.err.count(u'\n'), 1);
}

// What the plan's own JSON line must say for a choice of options. The arguments hold the files
// too, as some cases plan one recording and some two.
struct PlanCase {
    std::string name;
    std::vector<const char *> arguments; // after --fit --json
    const char *container;
    const char *same;
    const char *medium;      // null for none
    const char *videoFormat; // null for none
    double marginPercent;
};

class FitPlanTest : public ::testing::TestWithParam<PlanCase> {
protected:
    const StandInRecordings read{Recordings()};
};

// Checks the echoed choices first and then the sums, which must hold for each room, container and
// margin: the files add up to the total, the total and the free space to the medium, and the
// margin is left alone.
TEST_P(FitPlanTest, SaysWhatItPlannedForAndAddsUp)
{
    const auto &c = GetParam();
    const QStringList arguments = Words(c.arguments);
    const Answer answer = Fit(QStringList{QStringLiteral("--json")} + arguments);
    ASSERT_EQ(answer.status, 0) << answer.err.toStdString();

    const QList<QJsonObject> lines = JsonLines(answer);
    // every recording here is a .ts
    const qsizetype files = std::count_if(arguments.begin(), arguments.end(),
                                          [](const QString &word) { return word.endsWith(QStringLiteral(".ts")); });
    // An ASSERT, because the loop below indexes the lines by file and last() needs a line to be
    // there.
    ASSERT_EQ(lines.size(), files + 1) << answer.out.toStdString();
    const QJsonObject &plan = lines.last();
    EXPECT_EQ(plan.value(QStringLiteral("container")).toString(), QLatin1String(c.container));
    EXPECT_EQ(plan.value(QStringLiteral("same")).toString(), QLatin1String(c.same));
    // QJsonValue() is null, while a missing key gives an undefined value, and the two are not
    // equal. So the key has to be present with null where no medium was named; leaving it out
    // would fail. The same goes for video_format.
    EXPECT_EQ(plan.value(QStringLiteral("medium")), c.medium ? QJsonValue(QLatin1String(c.medium)) : QJsonValue());
    EXPECT_EQ(plan.value(QStringLiteral("video_format")),
              c.videoFormat ? QJsonValue(QLatin1String(c.videoFormat)) : QJsonValue());
    EXPECT_EQ(Number(plan, "margin_percent"), c.marginPercent);

    double total = 0;
    for (qsizetype i = 0; i < files; ++i)
        total += Number(lines[i], "size_mb");
    // The tolerance is relative, as the sum of doubles may differ in its last digits from the
    // total the plan worked out.
    EXPECT_NEAR(Number(plan, "total_mb"), total, 1e-9 * total);
    EXPECT_NEAR(Number(plan, "free_mb"), Number(plan, "medium_mb") - Number(plan, "total_mb"), 1e-6);
    // The margin comes off the whole medium: 100 MB with a margin of 5 % leave at most 95 MB for
    // the files. free_mb above is counted from the full 100 MB, so it includes the margin.
    EXPECT_LE(Number(plan, "total_mb"), Number(plan, "medium_mb") * (1 - c.marginPercent / 100));
}

// The cases also pin the defaults: a margin of 1 %, mkv for a plain capacity and for a CD, the
// program stream for a DVD and m2ts for a Blu-ray. Naming a container turns a DVD into a disc of
// files, so its video_format is null. The program stream cannot be asked for by --container, but
// it is what a DVD-Video plan reports.
INSTANTIATE_TEST_SUITE_P(
    Rooms, FitPlanTest,
    ::testing::Values(
        PlanCase{"Capacity", {"--capacity", "100", "a.ts", "b.ts"}, "mkv", "quality", nullptr, nullptr, 1},
        PlanCase{"DvdIsDvdVideo", {"--medium", "dvd", "a.ts"}, "ps", "quality", "dvd", "DVD-Video", 1},
        PlanCase{"BluRayIsBluRay", {"--medium", "bd-dl", "a.ts"}, "m2ts", "quality", "bd-dl", "Blu-ray", 1},
        PlanCase{"DvdOfData", {"--medium", "dvd", "--container", "mp4", "a.ts"}, "mp4", "quality", "dvd", nullptr, 1},
        PlanCase{"CdHoldsData", {"--medium", "cd", "a.ts"}, "mkv", "quality", "cd", nullptr, 1},
        PlanCase{"SameRateAndMargin",
                 {"--capacity", "100", "--same", "rate", "--margin", "5", "a.ts", "b.ts"},
                 "mkv",
                 "rate",
                 nullptr,
                 nullptr,
                 5},
        PlanCase{"RateWhereAPictureIsUnknown",
                 {"--capacity", "100", "a.ts", "no-picture.ts"},
                 "mkv",
                 "rate",
                 nullptr,
                 nullptr,
                 1}),
    CaseName{});

// Four seconds each on a DVD-Video reach its limit: 85 % of the video's peak that the program stream's 10080 kbit/s
// leave beside the audio, its packs taking 6 %; at the disc's picture, 720x480 at 29.97 fps.
TEST_F(FitTest, TheTableAndTheJsonSayTheSamePlan)
{
    // The margin of 0 is the lowest that is allowed, and it appears in the table's line of free
    // space.
    const QStringList arguments{QStringLiteral("--medium"), QStringLiteral("dvd"),  QStringLiteral("--margin"),
                                QStringLiteral("0"),        QStringLiteral("a.ts"), QStringLiteral("b.ts")};
    const Answer json = Fit(QStringList{QStringLiteral("--json")} + arguments);
    const Answer table = Fit(arguments);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    ASSERT_EQ(table.status, 0) << table.err.toStdString();

    const QList<QJsonObject> lines = JsonLines(json);
    ASSERT_EQ(lines.size(), 3);
    // 10080 / 1.06 leaves 9509.4 kbit/s after the packs. For a.ts, less 320 of audio, that is
    // 9189.4, and 85 % of it is 7811.0 kbit/s of video. b.ts has 192 kbit/s less audio and so gets
    // 0.85 × 192 = 163.2 more, 7974.2. Both lie far below the 20000 of their sources, so the
    // reason given must be the limit and not the source.
    EXPECT_NEAR(Number(lines[0], "video_kbps"), 0.85 * (10080 / 1.06 - 320), 1e-6);
    EXPECT_EQ(lines[0].value(QStringLiteral("held")).toString(), QStringLiteral("total_limit"));
    EXPECT_NEAR(Number(lines[1], "video_kbps"), 0.85 * (10080 / 1.06 - 128), 1e-6);
    EXPECT_EQ(lines[1].value(QStringLiteral("held")).toString(), QStringLiteral("total_limit"));
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(Number(lines[i], "width"), 720);
        EXPECT_EQ(Number(lines[i], "height"), 480);
        // The exact NTSC rate is 30000/1001; the rounded 29.97 of the table would miss this
        // tolerance.
        EXPECT_NEAR(Number(lines[i], "fps"), 30000.0 / 1001, 1e-9);
    }
    EXPECT_EQ(lines[2].value(QStringLiteral("tv_system")).toString(), QStringLiteral("ntsc"));

    const QStringList text = table.out.split(u'\n');
    // A heading, two recordings, a blank line, six lines of facts, the line on what was held, and
    // the empty piece after the last line end: 1 + 2 + 1 + 6 + 1 + 1 = 12. The checks below go by
    // these positions, so a new line in the table moves them.
    ASSERT_EQ(text.size(), 12) << table.out.toStdString();
    EXPECT_EQ(Cells(text[0]),
              (QStringList{QStringLiteral("ファイル"), QStringLiteral("録画時間"), QStringLiteral("画面サイズ"),
                           QStringLiteral("fps"), QStringLiteral("ビデオ kbit/s"), QStringLiteral("音声 kbit/s"),
                           QStringLiteral("ビット/画素"), QStringLiteral("サイズ MB")}));
    for (qsizetype i = 0; i < 2; ++i) {
        const QJsonObject &encode = lines[i];
        // The expected cells are made from the JSON's own values, rounded to the table's decimals.
        // So the two outputs are compared with each other, and no second set of numbers has to be
        // kept.
        EXPECT_EQ(Cells(text[1 + i]),
                  (QStringList{encode.value(QStringLiteral("file")).toString(), QStringLiteral("0:00:04"),
                               QStringLiteral("720x480"), QStringLiteral("29.97"),
                               QString::number(Number(encode, "video_kbps"), 'f', 0),
                               QString::number(Number(encode, "audio_kbps"), 'f', 0),
                               QString::number(Number(encode, "bits_per_pixel"), 'f', 3),
                               QString::number(Number(encode, "size_mb"), 'f', 1)}));
    }
    EXPECT_EQ(text[3], QString());
    const QJsonObject &plan = lines[2];
    const auto mb = [&](const char *key) { return QString::number(Number(plan, key), 'f', 1); };
    EXPECT_EQ(Cells(text[4]), (QStringList{QStringLiteral("合計"), mb("total_mb") + QStringLiteral(" MB")}));
    EXPECT_EQ(Cells(text[5]), (QStringList{QStringLiteral("記憶容量"),
                                           mb("medium_mb") + QStringLiteral(" MB（DVD 4.7 GB、DVD-Video）")}));
    EXPECT_EQ(Cells(text[6]), (QStringList{QStringLiteral("空き"), mb("free_mb") + QStringLiteral(" MB（余裕 0 %）")}));
    EXPECT_EQ(Cells(text[7]), (QStringList{QStringLiteral("コンテナ"), QStringLiteral("DVD (MPEG-PS)")}));
    EXPECT_EQ(Cells(text[8]), (QStringList{QStringLiteral("揃えたもの"), QStringLiteral("画質（ビット/画素）")}));
    EXPECT_EQ(Cells(text[9]), (QStringList{QStringLiteral("テレビ方式"), QStringLiteral("NTSC")}));
    // The table's counterpart of "held": "total_limit" in the JSON: one line for the reason, with
    // the files it applies to in their order.
    EXPECT_EQ(text[10], QStringLiteral("DVD-Video のビデオと音声の上限 10080 kbit/s で抑えた録画: a.ts, b.ts"));
    EXPECT_EQ(text[11], QString());
}

// a.ts and b.ts take 2.6 MB each at the least 0.08 bits per pixel of H.264, 録画.ts is held at its own 3000 kbit/s
// (1.6 MB), and a disc of 6 MB holds 5.94 with its margin: two discs, and the even split gives a.ts one of its own
// rather than leaving b.ts half of one beside a.ts
// A recording without video gets a still picture on a DVD-Video, said as that rather than as held at its own rate.
TEST_F(FitTest, SaysWhichRecordingsGetAStillPicture)
{
    const Answer answer =
        Fit({QStringLiteral("--medium"), QStringLiteral("dvd"), QStringLiteral("a.ts"), QStringLiteral("radio.ts")});
    ASSERT_EQ(answer.status, 0) << answer.err.toStdString();
    // The line ends on both sides make the text match a whole line. a.ts cannot bring in the other
    // line either, as its source rate of 20000 kbit/s is above what a DVD-Video allows.
    EXPECT_THAT(answer.out.toStdString(),
                ::testing::AllOf(::testing::HasSubstr("\nビデオのない録画に付けた黒い静止画: radio.ts\n"),
                                 ::testing::Not(::testing::HasSubstr("元のビデオビットレートで抑えた録画"))));
}

// The least quality of 0.08 at 1920x1080 and 29.97 fps is about 4972 kbit/s, or 2.49 MB for four
// seconds. Audio adds 0.16 MB to a.ts and 0.06 MB to b.ts. The order of the files is kept, so the
// set can be cut only between neighbours: after a.ts the discs need about 2.6 and 4.1 MB, after
// b.ts about 5.2 and 1.6 MB, and the first is the more even.
TEST_F(FitTest, PutsTheSetOntoTheFewestDiscsInOrderEachFilled)
{
    const QStringList arguments{QStringLiteral("--capacity"), QStringLiteral("6"),    QStringLiteral("--discs"),
                                QStringLiteral("auto"),       QStringLiteral("a.ts"), QStringLiteral("b.ts"),
                                QStringLiteral("録画.ts")};
    const Answer json = Fit(QStringList{QStringLiteral("--json")} + arguments);
    const Answer table = Fit(arguments);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    ASSERT_EQ(table.status, 0) << table.err.toStdString();

    const QList<QJsonObject> lines = JsonLines(json);
    // Three recordings, then one line for each of the two discs, then the whole set: 3 + 2 + 1.
    ASSERT_EQ(lines.size(), 6);
    const int discs[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].value(QStringLiteral("disc")).toInt(), discs[i]) << i;
        // The least quality binds only where nothing else held the rate. 録画.ts keeps its source's
        // 3000 kbit/s, about 0.048 bits per pixel, which is below 0.08 and still right.
        EXPECT_GE(Number(lines[i], "bits_per_pixel"), lines[i].value(QStringLiteral("held")).isNull() ? 0.08 : 0);
    }
    double total = 0;
    for (int d = 0; d < 2; ++d) {
        const QJsonObject &disc = lines[3 + d];
        EXPECT_EQ(disc.value(QStringLiteral("disc")).toInt(), d + 1);
        EXPECT_DOUBLE_EQ(Number(disc, "medium_mb"), 6);
        EXPECT_LE(Number(disc, "total_mb"), 6 * 0.99);
        // Between 5.91 and 5.94 MB: the room left beyond the least quality is spent on better
        // video, so each disc has to come within half a percent of its usable space, not merely
        // fit.
        EXPECT_GE(Number(disc, "total_mb"), 6 * 0.99 * 0.995);
        EXPECT_NEAR(Number(disc, "free_mb"), 6 - Number(disc, "total_mb"), 1e-9);
        total += Number(disc, "total_mb");
    }
    const QJsonObject &set = lines[5];
    EXPECT_EQ(set.value(QStringLiteral("discs")).toInt(), 2);
    EXPECT_DOUBLE_EQ(Number(set, "least_bpp"), 0.08);
    EXPECT_NEAR(Number(set, "total_mb"), total, 1e-9);
    // The room of the whole set, 2 × 6 MB, where each disc's line gives 6.
    EXPECT_DOUBLE_EQ(Number(set, "medium_mb"), 12);

    const QStringList text = table.out.split(u'\n');
    EXPECT_EQ(Cells(text[0]).constFirst(), QStringLiteral("ディスク"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cells(text[1 + i]).mid(0, 2),
                  (QStringList{QString::number(discs[i]), lines[i].value(QStringLiteral("file")).toString()}));
    // The sums follow the heading, the three recordings and a blank line, so the first disc stands
    // at 5, the second at 6 and the count of discs at 7.
    EXPECT_EQ(Cells(text[5]), (QStringList{QStringLiteral("ディスク 1"),
                                           QStringLiteral("%1 MB ／ 6.0 MB、空き %2 MB")
                                               .arg(QString::number(Number(lines[3], "total_mb"), 'f', 1),
                                                    QString::number(Number(lines[3], "free_mb"), 'f', 1))}));
    EXPECT_EQ(Cells(text[7]), (QStringList{QStringLiteral("ディスク"), QStringLiteral("2 枚")}));
    EXPECT_TRUE(table.out.contains(QStringLiteral("最低の画質  0.08 ビット/画素"))) << table.out.toStdString();
}

// Each case has its options well formed and the set at fault, so it ends with status 2 and a
// message instead of a usage error.
TEST_F(FitTest, SaysHowManyDiscsTheSetNeeds)
{
    struct Case {
        QStringList arguments;
        QString said;
    };
    // One disc is refused with the number that would do, as the least qualities need about 6.8 MB
    // together against 5.94. Four discs fail because a recording is not split and three cannot
    // fill four. At 0.2 bits per pixel a.ts needs about 12429 kbit/s, 6.2 MB before its audio, so
    // no number of discs would help and the file is named.
    const Case cases[] = {
        {{QStringLiteral("--discs"), QStringLiteral("1")},
         QStringLiteral("画質 0.08 ビット/画素 を保つには、ディスクが 2 枚要ります（1 枚には入りません）")},
        {{QStringLiteral("--discs"), QStringLiteral("4")},
         QStringLiteral("録画 3 件を 4 枚のディスクには分けられません")},
        {{QStringLiteral("--discs"), QStringLiteral("auto"), QStringLiteral("--least-bpp"), QStringLiteral("0.2")},
         QStringLiteral("a.ts: 画質 0.2 ビット/画素 では、ディスク 1 枚にこの録画だけでも入りません")},
    };
    for (const Case &c : cases) {
        const Answer answer =
            Fit(QStringList{QStringLiteral("--capacity"), QStringLiteral("6")} + c.arguments +
                QStringList{QStringLiteral("a.ts"), QStringLiteral("b.ts"), QStringLiteral("録画.ts")});
        EXPECT_EQ(answer.status, 2);
        EXPECT_EQ(answer.err, Said(c.said));
        EXPECT_EQ(answer.out, QString());
    }
}

TEST_F(FitTest, WritesAPartOfTheScriptForEachDisc)
{
    const QTemporaryDir scratch;
    const QString script = scratch.filePath(QStringLiteral("discs.sh"));
    // A number given to --discs is used as it is: the twelve seconds here would go onto one CD,
    // yet three discs are planned, with one recording on each.
    const Answer answer = Fit({QStringLiteral("--medium"), QStringLiteral("cd"), QStringLiteral("--discs"),
                               QStringLiteral("3"), QStringLiteral("--script"), script, QStringLiteral("a.ts"),
                               QStringLiteral("b.ts"), QStringLiteral("録画.ts")});
    ASSERT_EQ(answer.status, 0) << answer.err.toStdString();
    const QString text = QString::fromUtf8(rtl::ReadRegularFile(script));
    // The folder names hold a blank, so they must be quoted in the shell script. The line ends on
    // both sides make sure that the command stands alone on its line.
    for (const char *folder : {"'disc 1'", "'disc 2'", "'disc 3'"})
        EXPECT_TRUE(text.contains(QStringLiteral("\ncd -- ") + QLatin1String(folder) + u'\n')) << folder;
}

// Japanese characters take two columns on a terminal. 録画.ts has 5 characters but 7 columns, so
// padding by length would push the rest of its line two columns to the right. The escape character
// becomes one "?", as a name printed raw could clear the screen or move the cursor.
TEST_F(FitTest, TheTableLinesUpWideNamesAndShowsNoControlCharacter)
{
    const Answer answer = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("--same"),
                               QStringLiteral("rate"), QStringLiteral("録画.ts"), QStringLiteral("\x1b[2J.ts"),
                               QStringLiteral("b.ts"), QStringLiteral("radio.ts")});
    ASSERT_EQ(answer.status, 0) << answer.err.toStdString();

    const QStringList lines = answer.out.split(u'\n');
    ASSERT_GE(lines.size(), 5);
    // The first column is as wide as ファイル and radio.ts, 8 columns, and the durations end at column
    // 18 in each line: 8 + 2 + 8 in the heading, 7 + 4 + 7 for 録画.ts. The blanks in these texts
    // are therefore part of the check.
    EXPECT_THAT(lines[0].toStdString(), ::testing::StartsWith("ファイル  録画時間  画面サイズ    fps"));
    EXPECT_THAT(lines[1].toStdString(), ::testing::StartsWith("録画.ts    0:00:04   1920x1080  29.97"));
    EXPECT_THAT(lines[2].toStdString(), ::testing::StartsWith("?[2J.ts    0:00:04   1920x1080  29.97"));
    EXPECT_THAT(lines[3].toStdString(), ::testing::StartsWith("b.ts       0:00:04   1920x1080  29.97"));
    EXPECT_THAT(lines[4].toStdString(), ::testing::StartsWith("radio.ts   0:00:04           -      -"));
    const QStringList radio = Cells(lines[4]);
    ASSERT_EQ(radio.size(), 8);
    // The cells for video rate, audio rate and bits per pixel. A recording without video shows "-"
    // where a 0 would look like a planned rate.
    EXPECT_EQ(radio.mid(4, 3), (QStringList{QStringLiteral("-"), QStringLiteral("128"), QStringLiteral("-")}));
    EXPECT_FALSE(answer.out.contains(u'\x1b'));
}

TEST_F(FitTest, WritesTheEncodeScriptAfterThePlan)
{
    const QTemporaryDir scratch;
    const QString script = scratch.filePath(QStringLiteral("plan.sh"));
    const Answer written = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("--script"), script,
                                QStringLiteral("a.ts"), QStringLiteral("b.ts")});
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.startsWith(QStringLiteral("ファイル")));
    EXPECT_TRUE(QFileInfo(script).isExecutable());

    // The directory none does not exist, so opening the script fails with ENOENT.
    const QString nowhere = scratch.filePath(QStringLiteral("none/plan.sh"));
    const Answer unwritten = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("--script"),
                                  nowhere, QStringLiteral("a.ts"), QStringLiteral("b.ts")});
    EXPECT_EQ(unwritten.status, 2);
    // A script that cannot be written does not cost the user the plan: the same table is printed,
    // and only the status and standard error tell of the failure.
    EXPECT_EQ(unwritten.out, written.out);
    EXPECT_EQ(unwritten.err,
              Said(QStringLiteral("スクリプト %1 を書けません：%2").arg(nowhere, rtl::ErrorText(ENOENT))));
}

// With "-" the script takes standard output, so that it can be piped into a shell. The table must
// then go elsewhere, or the shell would try to run it.
TEST_F(FitTest, AScriptOnStandardOutputPutsThePlanOnStandardError)
{
    const Answer answer = Fit({QStringLiteral("--capacity"), QStringLiteral("100"), QStringLiteral("--script"),
                               QStringLiteral("-"), QStringLiteral("a.ts"), QStringLiteral("b.ts")});
    EXPECT_EQ(answer.status, 0) << answer.err.toStdString();
    EXPECT_TRUE(answer.out.startsWith(QStringLiteral("#!/bin/sh\n"))) << answer.out.toStdString();
    EXPECT_TRUE(answer.err.startsWith(QStringLiteral("ファイル"))) << answer.err.toStdString();
    // "-" has to be taken as standard output and not as a file name in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));
}
