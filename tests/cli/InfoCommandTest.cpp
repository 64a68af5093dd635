// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --info: one JSON line a recording, in the files' order, and a line on standard error for each that is none.
#include "Answers.h"
#include "CaseName.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <string>

namespace {

// Parses and prints inside AnswerOf, so what either step reports ends up in the Answer.
Answer Info(const QStringList &files)
{
    return AnswerOf(
        [&] { return PrintRecordings(Asked<InfoArguments>(QStringList{QStringLiteral("--info")} + files).files); });
}

// Sets the size and the audio rate alone. The other members stay as a new Recording has them, and
// the duration and the video rate must then print as null.
Recording Unknown(double sizeMBytes, std::optional<double> audioKbps)
{
    Recording recording;
    recording.sizeMBytes = sizeMBytes;
    recording.audioKbps = audioKbps;
    return recording;
}

} // namespace

// A recording and the whole line it must print, so a change of key order, blanks or decimals fails
// as well.
struct InfoCase {
    std::string name;
    Recording recording;
    const char *line;
};

class InfoLineTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoLineTest, HoldsTheRecordingsValues)
{
    const StandInRecordings read({{QStringLiteral("a.ts"), GetParam().recording}});
    const Answer answer = Info({QStringLiteral("a.ts")});

    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out, QString::fromUtf8(GetParam().line) + u'\n');
    EXPECT_EQ(answer.err, QString());
}

// The sizes follow from the rates: (3000 + 200) kbit/s × 1000 s / 8000 = 400 MB, and Broadcast's
// default fourth argument makes it 420, a factor of 1.05. The cases that pass 1 have no such
// addition, as in 60 × 128 / 8000 = 0.96. Hours do not roll over into days: 90061 s is 25 × 3600 +
// 61, so 25:01:01. A video rate of 0 prints as 0.0, which differs from null, the sign of an
// unknown value.
INSTANTIATE_TEST_SUITE_P(
    Recordings, InfoLineTest,
    ::testing::Values(
        InfoCase{"Broadcast", Broadcast(1000, 3000, 200),
                 R"({"file": "a.ts", "duration": "0:16:40", "duration_s": 1000.000, "size_mb": 420.000000, )"
                 R"("video_kbps": 3000.0, "audio_kbps": 200.0})"},
        // the duration to the whole second, its seconds to the millisecond
        InfoCase{"DurationRounded", Broadcast(3599.5, 1000, 128, 1),
                 R"({"file": "a.ts", "duration": "1:00:00", "duration_s": 3599.500, "size_mb": 507.529500, )"
                 R"("video_kbps": 1000.0, "audio_kbps": 128.0})"},
        InfoCase{"Radio", Broadcast(60, 0, 128, 1),
                 R"({"file": "a.ts", "duration": "0:01:00", "duration_s": 60.000, "size_mb": 0.960000, )"
                 R"("video_kbps": 0.0, "audio_kbps": 128.0})"},
        InfoCase{"UnknownValuesAreNull", Unknown(1.5, 128),
                 R"({"file": "a.ts", "duration": null, "duration_s": null, "size_mb": 1.500000, "video_kbps": null, )"
                 R"("audio_kbps": 128.0})"},
        InfoCase{"DaysLong", Broadcast(90061, 1000, 0, 1),
                 R"({"file": "a.ts", "duration": "25:01:01", "duration_s": 90061.000, "size_mb": 11257.625000, )"
                 R"("video_kbps": 1000.0, "audio_kbps": 0.0})"}),
    CaseName{});

// Good and bad files alternate, so a bad one neither stops the run nor leaves a gap in the output.
// The status is 2 even though two lines were printed. The third piece of the split output is the
// empty one after the last line end.
TEST(Info, PrintsTheRecordingsInOrderAndNamesEachThatIsNone)
{
    const StandInRecordings read(
        {{QStringLiteral("a.ts"), Broadcast(1000, 3000, 200)}, {QStringLiteral("c.ts"), Broadcast(60, 0, 128, 1)}});
    const Answer answer =
        Info({QStringLiteral("c.ts"), QStringLiteral("b.mp4"), QStringLiteral("a.ts"), QStringLiteral("d.mkv")});

    EXPECT_EQ(answer.status, 2);
    const QStringList lines = answer.out.split(u'\n');
    ASSERT_EQ(lines.size(), 3) << answer.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(R"({"file": "c.ts", )"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(R"({"file": "a.ts", )"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(answer.err, Said(QStringLiteral("b.mp4: ") + StandInRecordings::Refusal) +
                              Said(QStringLiteral("d.mkv: ") + StandInRecordings::Refusal));
}

TEST(Info, KeepsAnyFileNameOnItsOneLineAsJson)
{
    // Holds what could break the line or the JSON: quotes, a line end, an escape character and a
    // backslash, beside Japanese text. The count of line ends shows that the one in the name was
    // escaped, and reading the line back shows that nothing was lost.
    const QString name = QStringLiteral("say \"hi\"\n\x1b[2J\\録画.ts");
    const StandInRecordings read({{name, Broadcast(1000, 3000, 200)}});
    const Answer answer = Info({name});

    EXPECT_EQ(answer.status, 0);
    ASSERT_EQ(answer.out.count(u'\n'), 1) << answer.out.toStdString();
    QJsonParseError error{};
    const QJsonDocument line = QJsonDocument::fromJson(answer.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << answer.out.toStdString();
    EXPECT_EQ(line.object().value(QStringLiteral("file")).toString(), name);
}

// The same through MediaInfo, as the README shows it.
TEST(Info, ReadsARealRecording)
{
    // The path goes into the expected JSON unescaped, so RECORDINGS_DIR must hold no quote or
    // backslash. The streams account for 4 × (1059 + 320) / 8000 = 0.6895 MB; the size printed is
    // that of the whole file, container included.
    const QString file = QStringLiteral(RECORDINGS_DIR "/two-audio.ts");
    const Answer answer = Info({file});

    EXPECT_EQ(answer.status, 0) << answer.err.toStdString();
    EXPECT_EQ(answer.out, QStringLiteral(R"({"file": "%1", "duration": "0:00:04", "duration_s": 4.000, )"
                                         R"("size_mb": 0.728500, "video_kbps": 1059.0, "audio_kbps": 320.0})"
                                         "\n")
                              .arg(file));
}
