// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The runner's mechanics with a fake ffmpeg first on PATH (fake-ffmpeg): what each run gets, the outputs written
// under names of their own until read back, the second pass again where the loop asks, a failing ffmpeg, Cancel, a
// run killed and started again, what is refused before any work, and a full disk.
#include "EncodeRunner.h"
#include "CaseName.h"
#include "QStringPrinter.h"
#include "StandInLoop.h"
#include "TestPlans.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The tables' rows by their names in listings and messages; gtest finds it by argument-dependent lookup, which
// clang-tidy does not follow.
using ::PrintTo; // NOLINT(misc-unused-using-decls)

// The folder comes from the build as a macro. Tests copy recordings out of it or give the fake a
// path into it, and change only the copies.
const QString Recordings = QStringLiteral(RECORDINGS_DIR);

using Call = QStringList;

// A run of the encodes to its end, and what it said on the way.
struct Encoded {
    EncodeResult result;
    QList<EncodeProgress> progress;
    // Runs parallel to progress: entry i belongs to report i.
    QList<bool> outputThere; // with each report: whether its output had its name then
    // Shared, because the loop itself is moved into the run and what it was told has to be
    // readable afterwards.
    std::shared_ptr<const standin::LoopLog> log;
};

// A file that cannot be opened reads as empty. Calls() builds on this: no log yet means no calls.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 SizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

// The values that follow `option` in the call.
QStringList ValuesAfter(const Call &call, const QString &option)
{
    // Collects every occurrence in order, so -i a -i b gives a and b. The loop stops one short of
    // the end, as an option in last place has no value after it.
    QStringList values;
    for (qsizetype i = 0; i + 1 < call.size(); ++i) {
        if (call[i] == option)
            values << call[i + 1];
    }
    return values;
}

// Whether the process has ended: gone, or a zombie its new parent has not reaped.
bool ProcessEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The second field of the stat line is the program's name in parentheses, which may itself
    // hold spaces and parentheses, so the state is sought after the last one. Without any
    // parenthesis lastIndexOf gives -1 and state becomes 1, which the check for 2 or more turns
    // away.
    const qsizetype state = fields.lastIndexOf(')') + 2;
    return state >= 2 && state < fields.size() && (fields[state] == 'Z' || fields[state] == 'X');
}

// Polls for up to two seconds, 100 times 20 ms, since a killed process takes a moment to go. The
// last look after the loop decides.
bool EndsSoon(qint64 pid)
{
    for (int i = 0; i < 100 && !ProcessEnded(pid); ++i)
        QThread::msleep(20);
    return ProcessEnded(pid);
}

// A folder of recordings, the folder the outputs go into and the fake ffmpeg and dvdauthor on PATH.
class EncodeRunTest : public ::testing::Test {
public:
    // The bin folder goes in front of the PATH there was, so the fakes are found first while
    // whatever else is on PATH stays within reach. The log variable is what Calls() depends on.
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        for (const char *folder : {"sources", "out", "bin"})
            ASSERT_TRUE(QDir(root_.path()).mkdir(QString::fromLatin1(folder)));
        ASSERT_TRUE(QFile::link(QStringLiteral(FAKE_FFMPEG), Path(u"bin/ffmpeg"_s)));
        ASSERT_TRUE(QFile::link(QStringLiteral(FAKE_DVDAUTHOR), Path(u"bin/dvdauthor"_s)));
        path_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(Path(u"bin"_s)) + ':' + path_);
        Fake("FAKE_FFMPEG_LOG", Path(u"ffmpeg.log"_s));
    }

    // Environment variables outlive the fixture, so PATH and each variable set through Fake are
    // undone here, or the next test in the process would inherit them. Closing held_ gives up the
    // lock taken on it.
    void TearDown() override
    {
        if (held_ >= 0)
            ::close(held_);
        qputenv("PATH", path_);
        for (const QByteArray &name : fakes_)
            qunsetenv(name.constData());
    }

    QString Path(const QString &name) const { return root_.filePath(name); }
    QString Out(const QString &name) const { return Path(u"out/"_s + name); }
    QString OutFolder() const { return Path(u"out"_s); }
    QString WorkFolder() const { return Out(u".quorvane-encode"_s); }

    // The variable reaches the fakes through the environment that child processes inherit, so it
    // must be set before the run starts. A test may unset one earlier, as unsetting it again in
    // TearDown does nothing.
    void Fake(const char *name, const QString &value)
    {
        qputenv(name, QFile::encodeName(value));
        fakes_ << name;
    }

    // A copy of a test recording among the sources.
    QString Source(const QString &name, const QString &recording = u"clip.mkv"_s) const
    {
        // QFile::copy does not overwrite, so a name can be used once in a test. EXPECT is used
        // because ASSERT cannot return from a function that has a value.
        QString path = Path(u"sources/"_s + name);
        EXPECT_TRUE(QFile::copy(QDir(Recordings).filePath(recording), path)) << path.toStdString();
        return path;
    }

    // Sorted by name with regard to case, which puts a dash before a dot, and capitals before
    // small letters; the lists expected in the tests are written in that order. A folder that does
    // not exist gives an empty list.
    static QStringList FilesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // What ffmpeg was called with, since the last call of this.
    QList<Call> Calls() const
    {
        // The log holds, for each call, the number of arguments and then the arguments, each ended
        // by a NUL, as a name may contain a newline. For 2, -i, a the split gives four fields, the
        // last one empty; the first call takes three, and the loop stops at the empty one.
        const QByteArrayList fields = ReadAll(Path(u"ffmpeg.log"_s)).split('\0');
        // Reading uses the log up. A test that runs the encodes twice calls this in between, so
        // that the second reading holds the second run's calls alone.
        QFile::remove(Path(u"ffmpeg.log"_s));
        QList<Call> calls;
        for (qsizetype i = 0; i + 1 < fields.size(); i += 1 + fields[i].toInt()) {
            Call call;
            for (const QByteArray &argument : fields.mid(i + 1, fields[i].toInt()))
                call << QFile::decodeName(argument);
            calls << call;
        }
        return calls;
    }

    static QStringList InputsOf(const QList<Call> &calls)
    {
        QStringList inputs;
        for (const Call &call : calls)
            inputs << ValuesAfter(call, u"-i"_s);
        return inputs;
    }

    // A first pass writes to the null muxer with a dash for its output; a run that makes an output
    // ends in a path.
    static bool IsFirstPass(const Call &call) { return call.last() == u"-"; }

    // The recordings in the order their outputs were written; a first pass may run ahead, beside the encode before.
    static QStringList OutputsOf(const QList<Call> &calls)
    {
        QStringList inputs;
        for (const Call &call : calls) {
            if (!IsFirstPass(call))
                inputs << ValuesAfter(call, u"-i"_s);
        }
        return inputs;
    }

    // Each recording's first pass comes before its output's run.
    static void ExpectFirstPassesBeforeTheirOutputs(const QList<Call> &calls)
    {
        QSet<QString> passed;
        for (const Call &call : calls) {
            const QStringList inputs = ValuesAfter(call, u"-i"_s);
            ASSERT_EQ(inputs.size(), 1);
            if (IsFirstPass(call)) {
                // The log's order stands for time: a recording counts as passed from the moment
                // its first pass appears.
                passed.insert(inputs[0]);
            } else if (ValuesAfter(call, u"-passlogfile"_s).size() == 1) {
                // Only a run with a pass log needs a first pass before it. A recording without
                // video is encoded in one run without such a log and is left out.
                EXPECT_TRUE(passed.contains(inputs[0])) << inputs[0].toStdString();
            }
        }
    }

    // For comparing calls whose order is not fixed, as a first pass may run beside the encode
    // before it.
    static QStringList Sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Runs the encodes to their end in the calling test and gathers the result, each report and
    // the loop's log.
    Encoded Encode(const PlanRequest &request, const Plan &plan, standin::LoopAnswers answers = {}) const
    {
        standin::EncodeLoop loop(request, plan, std::move(answers));
        Encoded run;
        // The log has to be taken now, since the next statement moves the loop away.
        run.log = loop.Log();
        run.result = RunEncodes(ScheduleOf(std::move(loop)), OutFolder(), [&](const EncodeProgress &progress) {
            run.progress << progress;
            // Looked up while the report is being delivered; after the run it could no longer be
            // told when the output got its name.
            run.outputThere << QFileInfo::exists(Out(progress.output));
        });
        return run;
    }

    // The usual plan of these tests: 1000 kbit/s of video and 128 of audio for each source, in
    // Matroska as the outputs' names show.
    Encoded Encode(const QStringList &sources, standin::LoopAnswers answers = {}) const
    {
        const PlanRequest request = RequestOf(sources);
        return Encode(request, PlanAt(request, 1000, 128), std::move(answers));
    }

    int held_ = -1; // a descriptor the test holds until it ends

private:
    QTemporaryDir root_;
    QByteArray path_;
    QByteArrayList fakes_;
};

// The fake pads each output with -b:v / 100 bytes.
qint64 Padding(double videoKbps)
{
    // The option is in bit/s, so 1000 kbit/s is 1,000,000, and a hundredth of that is 10,000
    // bytes: kbit/s times ten. Different rates thus give outputs of different sizes, which the
    // tests use to tell them apart.
    return static_cast<qint64>(videoKbps * 10);
}

// The widest test of a plain run: the calls made, the files left, the sizes and rates in the
// result, and the reports on the way, for two recordings with video and one without.
TEST_F(EncodeRunTest, WritesEachOutputUnderANameOfItsOwnUntilItIsReadBack)
{
    // The second name begins with a dash, holds a newline and a command substitution. It must go
    // through as one plain argument; a shell in between would leave a file named pwned, which is
    // looked for below.
    const QStringList sources{Source(u"film.ts"_s, u"two-audio.ts"_s), Source(u"-y $(touch pwned)\n.mkv"_s),
                              Source(u"radio.ts"_s, u"audio-only.ts"_s)};
    const Encoded run = Encode(sources);
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();

    const QList<Call> calls = Calls();
    EXPECT_EQ(OutputsOf(calls), sources);
    // Two runs for each recording with video, one for the radio recording. Sorted, because a first
    // pass may have been logged ahead of its turn.
    EXPECT_EQ(Sorted(InputsOf(calls)), Sorted({sources[0], sources[0], sources[1], sources[1], sources[2]}));
    ExpectFirstPassesBeforeTheirOutputs(calls);
    const QString work = WorkFolder() + u'/';
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Call &call = calls[i];
        EXPECT_EQ(call.first(3), (QStringList{u"-nostats"_s, u"-progress"_s, u"pipe:1"_s}));
        const bool first = IsFirstPass(call);
        if (first) {
            EXPECT_EQ(call.mid(call.size() - 3), (QStringList{u"-f"_s, u"null"_s, u"-"_s}));
        } else {
            // The output is written in the work folder under a .part name, so a run that stops
            // halfway leaves nothing under the final name.
            EXPECT_TRUE(call.last().startsWith(work)) << call.last().toStdString();
            EXPECT_TRUE(call.last().endsWith(u".part"_s)) << call.last().toStdString();
        }
        const QStringList logs = ValuesAfter(call, u"-passlogfile"_s);
        // The recording without video must have no pass log at all, the others exactly one in each
        // of their calls.
        EXPECT_EQ(logs.size(), ValuesAfter(call, u"-i"_s) == QStringList{sources[2]} ? 0 : 1);
        for (const QString &log : logs)
            EXPECT_TRUE(log.startsWith(work)) << log.toStdString();
    }

    const QStringList outputs{u"film.mkv"_s, u"-y $(touch pwned)\n.mkv"_s, u"radio.mkv"_s};
    EXPECT_EQ(FilesIn(OutFolder()),
              (QStringList{u"-y $(touch pwned)\n.mkv"_s, u".quorvane-encode"_s, u"film.mkv"_s, u"radio.mkv"_s}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s}) << "no part or pass log is left";
    EXPECT_FALSE(QFileInfo::exists(Out(u"pwned"_s)) || QFileInfo::exists(Path(u"pwned"_s)));
    // The radio recording's output gets no padding, as no video rate is asked for it.
    const QList<qint64> padding{Padding(1000), Padding(1000), 0};
    qint64 total = 0;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const EncodedRecording &recording = run.result.recordings[i];
        EXPECT_EQ(recording.output, Out(outputs[i]));
        EXPECT_EQ(recording.bytes, SizeOf(sources[i]) + padding[i]);
        EXPECT_EQ(SizeOf(Out(outputs[i])), recording.bytes);
        // The fake writes the source's bytes and then the padding, so the beginning of each output
        // shows which recording it was made from.
        EXPECT_EQ(ReadAll(Out(outputs[i])).left(SizeOf(sources[i])), ReadAll(sources[i]));
        EXPECT_FALSE(recording.earlier);
        EXPECT_EQ(recording.secondPasses, 1);
        EXPECT_DOUBLE_EQ(recording.askedVideoKbps, i < 2 ? 1000 : 0);
        total += recording.bytes;
    }
    EXPECT_EQ(run.result.totalBytes, total);
    EXPECT_EQ(run.result.roomBytes, 100'000'000);
    EXPECT_EQ(run.log->recorded.size(), 3);

    // Every report of a recording but its last comes before its output has its name; the set's share of the work
    // only grows where nothing is run again.
    ASSERT_FALSE(run.progress.isEmpty());
    QList<EncodeStep> steps;
    for (qsizetype i = 0; i < run.progress.size(); ++i) {
        const EncodeProgress &progress = run.progress[i];
        if (i > 0) {
            EXPECT_GE(progress.setPercent, run.progress[i - 1].setPercent) << i;
        }
        // The last report of a recording is the one followed by a report of another recording, or
        // by none. Only at that one may the output have its final name.
        const bool last = i + 1 == run.progress.size() || run.progress[i + 1].index != progress.index;
        EXPECT_EQ(run.outputThere[i], last) << i;
        // The number counts from 1 in the order of encoding, which is the sources' order here
        // because the loop is given no other.
        EXPECT_EQ(progress.number, progress.index + 1);
        EXPECT_EQ(progress.count, 3);
        EXPECT_EQ(progress.source, sources[progress.index]);
        EXPECT_EQ(progress.output, outputs[progress.index]);
        EXPECT_GE(progress.percent, 0);
        EXPECT_LE(progress.percent, 100);
        // a first pass that ran ahead is not reported
        if (progress.step != EncodeStep::First && (steps.isEmpty() || steps.last() != progress.step))
            steps << progress.step;
    }
    EXPECT_EQ(run.progress.first().step, EncodeStep::First);
    // Neighbouring reports of the same step are folded into one, so the second passes of both
    // recordings with video appear once, followed by the single run of the radio recording.
    EXPECT_EQ(steps, (QList<EncodeStep>{EncodeStep::Second, EncodeStep::Only}));
    EXPECT_EQ(run.progress.last().setBytes, total);
    EXPECT_EQ(run.progress.last().secondsLeft, 0.0);
    EXPECT_EQ(run.progress.first().setPercent, 0.0);
    EXPECT_EQ(run.progress.last().setPercent, 100.0);
    // two runs of each recording with video and one of the radio one, all four seconds long: the second begins at 8 s
    // of 20, or at 12 where its first pass ran beside the first's second
    const auto second = std::ranges::find_if(run.progress, [](const EncodeProgress &p) { return p.index == 1; });
    ASSERT_NE(second, run.progress.end());
    // 8 of 20 is 40 percent and 12 of 20 is 60. Either may come about, depending on how far the
    // first pass got ahead, and a point of leeway covers recordings that are not exactly four
    // seconds long.
    EXPECT_TRUE(std::abs(second->setPercent - 40) < 1 || std::abs(second->setPercent - 60) < 1) << second->setPercent;
}

// With the order 2, 0, 1 the third source is encoded first. First passes still have to precede
// their own outputs, though they may overlap the encode before.
TEST_F(EncodeRunTest, EncodesInTheLoopsOrder)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s), Source(u"c.mkv"_s)};
    const Encoded run = Encode(sources, {.order = {2, 0, 1}, .redo = {}});
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();
    const QList<Call> calls = Calls();
    EXPECT_EQ(OutputsOf(calls), (QStringList{sources[2], sources[0], sources[1]}));
    ExpectFirstPassesBeforeTheirOutputs(calls);
    QList<std::pair<qsizetype, int>> numbers;
    for (const EncodeProgress &progress : run.progress) {
        if (numbers.isEmpty() || numbers.last().first != progress.index)
            numbers << std::pair(progress.index, progress.number);
    }
    // Each pair is the source's index and its place in the run, so source 2 is number 1: the
    // number follows the order of encoding while the index keeps pointing into the sources.
    EXPECT_EQ(numbers, (QList<std::pair<qsizetype, int>>{{2, 1}, {0, 2}, {1, 3}}));
}

struct RedoCase {
    std::string name;
    Container container;
    std::optional<VideoDiscFormat> limits;
    const char *recording;
    // The rates the loop asks for after each second pass in turn; two entries make three second
    // passes in all.
    QList<EncoderRates> again;
    QStringList passes;      // each call's -pass
    QList<int> audioStreams; // each call's
};

class EncodeRedo : public EncodeRunTest, public ::testing::WithParamInterface<RedoCase> {};

// One recording is encoded at 1000 kbit/s, and the loop then asks for other rates. The calls show
// which passes ran again, and the result must describe the last of them.
TEST_P(EncodeRedo, RunsThePassesAgainAtTheRatesTheLoopAsks)
{
    const RedoCase &c = GetParam();
    // Where one audio stream is mapped, the fake writes a recording that has one.
    Fake("FAKE_FFMPEG_AUDIO_1", QDir(Recordings).filePath(u"clip.mkv"_s));
    const QString source = Source(u"film.mkv"_s, QString::fromLatin1(c.recording));
    const PlanRequest request = RequestOf({source}, c.container, c.limits);
    const Encoded run = Encode(request, PlanAt(request, 1000, 192), {.order = {}, .redo = {{0, c.again}}});
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();

    const QList<Call> calls = Calls();
    QStringList passes;
    QList<int> streams;
    QStringList videoBits;
    for (const Call &call : calls) {
        passes << ValuesAfter(call, u"-pass"_s);
        // One -map is for the video, so the rest count the audio streams: two maps mean one
        // stream.
        streams << static_cast<int>(ValuesAfter(call, u"-map"_s).count() - 1);
        if (call.last() != u"-"_s)
            videoBits << ValuesAfter(call, u"-b:v"_s);
    }
    EXPECT_EQ(passes, c.passes) << "the fake fails a second pass without its log";
    EXPECT_EQ(streams, c.audioStreams);
    // The first second pass runs at the plan's rate, the later ones at those asked. For rates of
    // 800 and 700 the calls must carry 1000000, 800000 and 700000.
    QStringList asked{u"1000000"_s};
    for (const EncoderRates &rates : c.again)
        asked << QString::number(rates.videoKbps * 1000);
    EXPECT_EQ(videoBits, asked) << "each second pass at the rates asked then";

    // The loop is told of the output after each second pass, not only after the last, because that
    // is what it judges the next rates by.
    ASSERT_EQ(run.log->recorded.size(), c.again.size() + 1);
    EXPECT_DOUBLE_EQ(run.log->recorded[1].second.requestedVideoKbps, c.again[0].videoKbps);
    const EncodedRecording &recording = run.result.recordings[0];
    EXPECT_EQ(recording.secondPasses, c.again.size() + 1);
    EXPECT_DOUBLE_EQ(recording.askedVideoKbps, c.again.last().videoKbps);
    EXPECT_EQ(recording.bytes, SizeOf(recording.output));
    EXPECT_EQ(run.log->recorded.last().second.bytes, recording.bytes);
    // The padding follows the rate, so the first output was of another size than the one kept.
    // Equal sizes would mean the result was taken from the wrong pass.
    EXPECT_NE(run.log->recorded.first().second.bytes, recording.bytes);
    EXPECT_TRUE(std::ranges::any_of(run.progress, [](const EncodeProgress &p) { return p.step == EncodeStep::Redo; }));
    // a run again is more work, and the set's share still ends at all of it
    EXPECT_TRUE(std::ranges::all_of(run.progress,
                                    [](const EncodeProgress &p) { return p.setPercent >= 0 && p.setPercent <= 100; }));
    EXPECT_EQ(run.progress.last().setPercent, 100.0);
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
}

// In the first row the audio stays as it was, so the log of the one first pass serves all three
// second passes. In the second row the stream count falls from 2 to 1, and the calls go 1, 2, 1,
// 2.
INSTANTIATE_TEST_SUITE_P(
    EncodeRunner, EncodeRedo,
    ::testing::Values(RedoCase{"SecondPassAlone",
                               Container::Mkv,
                               {},
                               "clip.mkv",
                               {{800, 192}, {700, 192}},
                               {u"1"_s, u"2"_s, u"2"_s, u"2"_s},
                               {1, 1, 1, 1}},
                      // 48 kbit/s of AC-3 for two streams keeps one, whose frames the pass log does not hold.
                      RedoCase{"FirstPassTooWhereTheAudioStreamsChange",
                               Container::Ps,
                               *FactsOf(Medium::Dvd).video,
                               "two-audio.ts",
                               {{900, 48}},
                               {u"1"_s, u"2"_s, u"1"_s, u"2"_s},
                               {2, 2, 1, 1}}),
    CaseName());

// The second of three recordings fails. The first must stay finished and counted, the second must
// leave neither output nor part, and the third must get no output.
TEST_F(EncodeRunTest, StopsAtAFailingFfmpegWithItsLastLinesAndLeavesNothingOfIt)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s), Source(u"c.mkv"_s)};
    Fake("FAKE_FFMPEG_FAIL", u"b.mkv"_s);
    const Encoded run = Encode(sources);
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    const std::string error = run.result.error.toStdString();
    EXPECT_THAT(error, HasSubstr(sources[1].toStdString()));
    EXPECT_THAT(error, HasSubstr("（終了コード 1）"));
    // The message keeps the last ten lines: 21 to 30 are in it and 20 is not. The space after 20
    // in the check below ends the number.
    EXPECT_THAT(error, HasSubstr("line 21 of what went wrong\n"));
    EXPECT_THAT(error, HasSubstr("line 30 of what went wrong"));
    EXPECT_THAT(error, Not(HasSubstr("line 20 ")));
    EXPECT_EQ(OutputsOf(Calls()), QStringList{sources[0]}) << "neither b nor c gets an output";
    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mkv"_s}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
    EXPECT_EQ(run.result.recordings[0].bytes, SizeOf(Out(u"a.mkv"_s)));
    // Recordings without a finished output keep their entry in the result, with an empty output,
    // so the indexes still match the sources.
    EXPECT_EQ(run.result.recordings[1].output, QString());
    EXPECT_EQ(run.result.totalBytes, SizeOf(Out(u"a.mkv"_s)));
}

// The core's loop raises where an output leaves the others no room: the run ends with its reason, as at a failing
// ffmpeg, and not through the event loop.
TEST_F(EncodeRunTest, StopsWhereTheLoopFindsNoWayOnWithItsReason)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s), Source(u"c.mkv"_s)};
    // The loop refuses when told of recording 1. By then b has been encoded, so its run is among
    // the calls, but its output must not get its name.
    const Encoded run = Encode(sources, {.order = {}, .redo = {}, .refuse = {1}});
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    // Compared whole and not as a part: the loop's own words are the error, with nothing about
    // ffmpeg around them.
    EXPECT_EQ(run.result.error, u"no room left for the others"_s);
    EXPECT_EQ(OutputsOf(Calls()), (QStringList{sources[0], sources[1]})) << "c gets no output";
    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mkv"_s}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
    EXPECT_EQ(run.result.recordings[1].output, QString());
}

struct ReadBackCase {
    std::string name;
    const char *written; // the test recording the fake writes
    const char *says;
};

class EncodeReadBack : public EncodeRunTest, public ::testing::WithParamInterface<ReadBackCase> {};

// The fake exits as if all were well but has written another recording, so only reading the output
// back can show that it is wrong.
TEST_P(EncodeReadBack, KeepsNoOutputThatIsNotTheRecordingsEncode)
{
    const QString source = Source(u"clip.mkv"_s);
    Fake("FAKE_FFMPEG_WRITE", QDir(Recordings).filePath(QString::fromLatin1(GetParam().written)));
    const Encoded run = Encode({source});
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    EXPECT_THAT(run.result.error.toStdString(), HasSubstr(source.toStdString()));
    EXPECT_THAT(run.result.error.toStdString(), HasSubstr(GetParam().says));
    EXPECT_EQ(FilesIn(OutFolder()), QStringList()) << "nothing finished, so not even the record stays";
    // The output is checked before the loop hears of it; a wrong one must not enter its reckoning.
    EXPECT_TRUE(run.log->recorded.isEmpty());
}

// The rows differ from the recording in one respect each: length, the video that is missing, the
// number of audio streams, and a file that cannot be read as a recording at all.
INSTANTIATE_TEST_SUITE_P(
    EncodeRunner, EncodeReadBack,
    ::testing::Values(ReadBackCase{"Shorter", "containers/low.mkv",
                                   "の出力の長さが 2.0 秒で、録画の 4.0 秒と合いません"},
                      ReadBackCase{"WithoutVideo", "containers/radio.mkv", "の出力にビデオがありません"},
                      ReadBackCase{"AnotherAudioStream", "two-audio.ts", "の出力の音声が 2 本で、1 本のはずです"},
                      ReadBackCase{"NoRecording", "fragment.ts", "の出力を読み返せません"}),
    CaseName());

// What the fixture puts in place before a run that is to be refused.
using Setup = std::function<void(EncodeRunTest &, const QString &source)>;

// The setup runs on the fixture from outside the class, which is why the helpers and held_ are
// public there.
struct RefusalCase {
    std::string name;
    Setup setup;
    const char *says;
};

class EncodeRefusal : public EncodeRunTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each case puts something in the way and then runs. No ffmpeg may have been called, and the
// folder, the entry at the output's name and the recording must be as they were.
TEST_P(EncodeRefusal, RefusesBeforeAnyWorkAndMakesNothing)
{
    const QString source = Source(u"a.mkv"_s);
    GetParam().setup(*this, source);
    const QStringList before = FilesIn(OutFolder());
    struct stat status {};
    // lstat looks at the entry itself, so for the link cases it is the link that is compared and
    // not what it points to.
    const bool there = ::lstat(QFile::encodeName(Out(u"a.mkv"_s)).constData(), &status) == 0;

    const PlanRequest request = RequestOf({source});
    const Encoded run = Encode(request, PlanAt(request, 1000, 128));
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    EXPECT_THAT(run.result.error.toStdString(), HasSubstr(GetParam().says));
    EXPECT_EQ(Calls(), QList<Call>());
    EXPECT_EQ(FilesIn(OutFolder()), before);
    struct stat after {};
    if (there) {
        ASSERT_EQ(::lstat(QFile::encodeName(Out(u"a.mkv"_s)).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, status.st_mode);
        // The same inode shows that the entry was not removed and made anew under its name; the
        // mode, compared above, holds its type as well as its permissions.
        EXPECT_EQ(after.st_ino, status.st_ino);
    }
    // Where the case took the recording away, a dangling link stands in its place. isFile()
    // follows it and gives false, so there is nothing to compare.
    if (QFileInfo(source).isFile()) {
        EXPECT_EQ(ReadAll(source), ReadAll(QDir(Recordings).filePath(u"clip.mkv"_s))) << "the recording is only read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EncodeRunner, EncodeRefusal,
    ::testing::Values(
        RefusalCase{"NoFfmpeg",
                    [](EncodeRunTest &run, const QString &) {
                        // PATH becomes an empty folder alone, which hides the fake as well as an
                        // installed ffmpeg.
                        QDir().mkdir(run.Path(u"nothing"_s));
                        qputenv("PATH", QFile::encodeName(run.Path(u"nothing"_s)));
                    },
                    "ffmpeg が見つかりません。ffmpeg をインストールしてください（Debian では ffmpeg パッケージ："
                    "sudo apt install ffmpeg）"},
        RefusalCase{"HardLinkToARecording",
                    [](EncodeRunTest &run, const QString &source) {
                        // A hard link has a path of its own that resolves to nothing else, so only
                        // the device and inode reveal that it is the recording.
                        ASSERT_EQ(::link(QFile::encodeName(source).constData(),
                                         QFile::encodeName(run.Out(u"a.mkv"_s)).constData()),
                                  0);
                    },
                    "は録画のひとつです。出力をそこには書きません"},
        RefusalCase{
            "SymbolicLinkToARecording",
            [](EncodeRunTest &run, const QString &source) { ASSERT_TRUE(QFile::link(source, run.Out(u"a.mkv"_s))); },
            "は録画のひとつです。出力をそこには書きません"},
        RefusalCase{"Fifo",
                    [](EncodeRunTest &run, const QString &) {
                        // Opening a FIFO for writing would block until someone reads from it, so
                        // the kind of the entry has to be known before it is opened.
                        ASSERT_EQ(::mkfifo(QFile::encodeName(run.Out(u"a.mkv"_s)).constData(), 0644), 0);
                    },
                    "は通常のファイルではありません。出力をそこには書きません"},
        RefusalCase{
            "LinkToADevice",
            [](EncodeRunTest &run, const QString &) { ASSERT_TRUE(QFile::link(u"/dev/null"_s, run.Out(u"a.mkv"_s))); },
            "は通常のファイルではありません。出力をそこには書きません"},
        RefusalCase{"Folder",
                    [](EncodeRunTest &run, const QString &) { ASSERT_TRUE(QDir().mkdir(run.Out(u"a.mkv"_s))); },
                    "は通常のファイルではありません。出力をそこには書きません"},
        RefusalCase{"RecordingGone",
                    [](EncodeRunTest &, const QString &source) {
                        // Read for the plan, gone by the run.
                        QFile::rename(source, source + u".gone"_s);
                        ASSERT_EQ(::symlink("missing", QFile::encodeName(source).constData()), 0);
                    },
                    "を読めません："},
        RefusalCase{"FolderAnotherRunHas",
                    [](EncodeRunTest &run, const QString &) {
                        ASSERT_TRUE(QDir().mkdir(run.Out(u".quorvane-encode"_s)));
                        // The lock belongs to this open of the folder. flock conflicts between
                        // separate opens even within one process, so the run sees the folder as
                        // taken although the test itself holds it.
                        run.held_ = ::open(QFile::encodeName(run.Out(u".quorvane-encode"_s)).constData(),
                                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                        ASSERT_EQ(::flock(run.held_, LOCK_EX), 0);
                    },
                    "には別のエンコードが書き出しています"}),
    CaseName());

// The first source lies in the output folder under the very name its output would get. The other
// output's name differs only in case from a file already there, and that counts as taken too, so
// both outputs get a number.
TEST_F(EncodeRunTest, NamesAnOutputApartFromTheRecordingsInTheFolderAndFromFilesOfOthers)
{
    const QString inFolder = Out(u"film.mkv"_s);
    ASSERT_TRUE(QFile::copy(QDir(Recordings).filePath(u"clip.mkv"_s), inFolder));
    const QString clip = Source(u"clip.mkv"_s);
    {
        QFile mine(Out(u"CLIP.mkv"_s));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    const Encoded run = Encode({inFolder, clip});
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();
    EXPECT_EQ(run.result.recordings[0].output, Out(u"film (2).mkv"_s));
    EXPECT_EQ(run.result.recordings[1].output, Out(u"clip (2).mkv"_s));
    EXPECT_EQ(ReadAll(Out(u"CLIP.mkv"_s)), "mine");
    EXPECT_EQ(ReadAll(inFolder), ReadAll(QDir(Recordings).filePath(u"clip.mkv"_s)));
}

// The first run finishes a and fails at b. The second has to take a over without touching it, tell
// the loop of its size, and encode b and c alone.
TEST_F(EncodeRunTest, KeepsTheFinishedOutputsOfAnEarlierRunAndGoesOn)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s), Source(u"c.mkv"_s)};
    Fake("FAKE_FFMPEG_FAIL", u"b.mkv"_s);
    ASSERT_EQ(Encode(sources).result.end, EncodeEnd::Failed);
    // Throws away the first run's calls.
    Calls();
    struct stat first {};
    ASSERT_EQ(::stat(QFile::encodeName(Out(u"a.mkv"_s)).constData(), &first), 0);

    qunsetenv("FAKE_FFMPEG_FAIL");
    const Encoded run = Encode(sources);
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();
    const QList<Call> calls = Calls();
    EXPECT_EQ(OutputsOf(calls), (QStringList{sources[1], sources[2]}));
    EXPECT_EQ(Sorted(InputsOf(calls)), Sorted({sources[1], sources[1], sources[2], sources[2]}));
    EXPECT_EQ(run.log->finished, (QList<std::pair<qsizetype, qint64>>{{0, first.st_size}}));
    struct stat again {};
    ASSERT_EQ(::stat(QFile::encodeName(Out(u"a.mkv"_s)).constData(), &again), 0);
    // The same inode and the same modification time, down to the nanosecond part, mean that a was
    // neither replaced nor written again.
    EXPECT_EQ(again.st_ino, first.st_ino);
    EXPECT_EQ(again.st_mtim.tv_nsec, first.st_mtim.tv_nsec);
    const EncodedRecording &kept = run.result.recordings[0];
    EXPECT_TRUE(kept.earlier);
    EXPECT_EQ(kept.bytes, first.st_size);
    EXPECT_EQ(kept.output, Out(u"a.mkv"_s));
    // This run did not encode a, so its rate can only come from what the earlier one left behind.
    EXPECT_DOUBLE_EQ(kept.askedVideoKbps, 1000);
    EXPECT_EQ(run.result.totalBytes, first.st_size + run.result.recordings[1].bytes + run.result.recordings[2].bytes);
    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mkv"_s, u"b.mkv"_s, u"c.mkv"_s}));

    // And once all are there, a run again encodes nothing.
    const Encoded done = Encode(sources);
    EXPECT_EQ(done.result.end, EncodeEnd::Done);
    EXPECT_EQ(Calls(), QList<Call>());
    EXPECT_EQ(done.log->finished.size(), 3);
}

// The same source stands behind two outputs. Run again, each place in the set has to find its own
// output, and not both the first.
TEST_F(EncodeRunTest, KeepsBothOutputsOfARecordingGivenTwice)
{
    const QString source = Source(u"a.mkv"_s);
    ASSERT_EQ(Encode({source, source}).result.end, EncodeEnd::Done);
    Calls();
    const Encoded run = Encode({source, source});
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();
    EXPECT_EQ(Calls(), QList<Call>());
    EXPECT_EQ(run.result.recordings[0].output, Out(u"a.mkv"_s));
    EXPECT_EQ(run.result.recordings[1].output, Out(u"a (2).mkv"_s));
}

struct ChangeCase {
    std::string name;
    Setup change; // after the first run
};

class EncodeAfterAChange : public EncodeRunTest, public ::testing::WithParamInterface<ChangeCase> {};

// After a finished run, either the output or the recording gets a few bytes more. In both cases
// the output no longer counts as finished: the loop is told of nothing, two passes run, and the
// new output takes the next free name.
TEST_P(EncodeAfterAChange, TakesTheOutputForSomeoneElsesAndEncodesAgain)
{
    const QString source = Source(u"a.mkv"_s);
    ASSERT_EQ(Encode({source}).result.end, EncodeEnd::Done);
    Calls();
    GetParam().change(*this, source);
    const QByteArray before = ReadAll(Out(u"a.mkv"_s));

    const Encoded run = Encode({source});
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();
    EXPECT_EQ(InputsOf(Calls()).size(), 2);
    EXPECT_TRUE(run.log->finished.isEmpty());
    EXPECT_EQ(run.result.recordings[0].output, Out(u"a (2).mkv"_s));
    EXPECT_EQ(ReadAll(Out(u"a.mkv"_s)), before) << "kept as it was";
}

// Four more bytes change the file's size as well as its content.
void Append(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more");
}

INSTANTIATE_TEST_SUITE_P(
    EncodeRunner, EncodeAfterAChange,
    ::testing::Values(ChangeCase{"OutputChanged",
                                 [](EncodeRunTest &run, const QString &) { Append(run.Out(u"a.mkv"_s)); }},
                      ChangeCase{"RecordingChanged", [](EncodeRunTest &, const QString &source) { Append(source); }}),
    CaseName());

// The fake stops at b and writes its process id to the held file and that of a process it started
// to the child file. Once held is there, the run is in the middle of b and is cancelled.
TEST_F(EncodeRunTest, CancelKillsFfmpegAndWhatItStartedAndRemovesWhatItWrote)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s)};
    Fake("FAKE_FFMPEG_HOLD", u"b.mkv"_s);
    Fake("FAKE_FFMPEG_HELD", Path(u"held"_s));
    Fake("FAKE_FFMPEG_CHILD", Path(u"child"_s));
    const PlanRequest request = RequestOf(sources);
    // The runner is used directly, since RunEncodes returns only at the end and gives no handle to
    // cancel by.
    EncodeRunner runner(ScheduleOf(standin::EncodeLoop(request, PlanAt(request, 1000, 128))), OutFolder());
    QEventLoop loop;
    std::optional<EncodeResult> result;
    QObject::connect(&runner, &EncodeRunner::Ended, &loop, [&](const EncodeResult &ended) {
        result = ended;
        loop.quit();
    });
    // The test looks for the file from a timer because the runner lives on the same event loop;
    // sleeping here would hold up the run it waits for.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &runner, [&] {
        if (QFileInfo::exists(Path(u"held"_s))) {
            poll.stop();
            runner.Cancel();
        }
    });
    poll.start(20);
    // Ends the wait after 30 seconds if Ended never comes; result is then still empty, and the
    // check after the loop says so.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    runner.Start();
    loop.exec();

    ASSERT_TRUE(result) << "ended";
    EXPECT_EQ(result->end, EncodeEnd::Cancelled);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_TRUE(EndsSoon(ReadAll(Path(u"held"_s)).trimmed().toLongLong())) << "ffmpeg";
    EXPECT_TRUE(EndsSoon(ReadAll(Path(u"child"_s)).trimmed().toLongLong())) << "what ffmpeg started";
    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mkv"_s}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
}

// The probe runs the encodes in a process of its own and prints how they ended, line by line.
QStringList ProbeLines(const QByteArray &output)
{
    // The last newline leaves an empty piece, which is removed. An empty error still prints its
    // label and tab, so its line stays.
    QStringList lines = QString::fromUtf8(output).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

// SIGKILL cannot be caught, so the probe has no chance to tidy up. The test checks what is left at
// that moment, then that a second run clears it away and goes on after a.
TEST_F(EncodeRunTest, AfterTheRunIsKilledAgainGoesOnFromTheFinishedOutputs)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s), Source(u"c.mkv"_s)};
    Fake("FAKE_FFMPEG_HOLD", u"b.mkv"_s);
    Fake("FAKE_FFMPEG_HELD", Path(u"held"_s));
    QProcess probe;
    probe.start(QStringLiteral(ENCODE_PROBE), QStringList{OutFolder()} + sources);
    // Waits up to 20 seconds for the fake to reach b. Sleeping is fine here, as the run is in
    // another process.
    for (int i = 0; i < 1000 && !QFileInfo::exists(Path(u"held"_s)); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(Path(u"held"_s))) << probe.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(probe.processId()), SIGKILL);
    ASSERT_TRUE(probe.waitForFinished());
    EXPECT_TRUE(EndsSoon(ReadAll(Path(u"held"_s)).trimmed().toLongLong())) << "ffmpeg dies with the run";

    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mkv"_s})) << "no b.mkv, whole or not";
    // The files of b carry its place in the set, 2. Other leftovers beside these three are allowed
    // at this point.
    EXPECT_THAT(FilesIn(WorkFolder()), ::testing::IsSupersetOf({u"record.json"_s, u"2.part"_s, u"2-pass-0.log"_s}));
    const qint64 a = SizeOf(Out(u"a.mkv"_s));
    Calls();

    // Has to come before the second probe starts, as a process gets its environment at its start;
    // otherwise the fake would hold at b again.
    qunsetenv("FAKE_FFMPEG_HOLD");
    QProcess again;
    again.start(QStringLiteral(ENCODE_PROBE), QStringList{OutFolder()} + sources);
    ASSERT_TRUE(again.waitForFinished(30000));
    // The last field of an output line is 1 for one kept from an earlier run and 0 for one encoded
    // now. The only finished line is that of a, at index 0 and its old size.
    EXPECT_EQ(
        ProbeLines(again.readAllStandardOutput()),
        (QStringList{u"end\tdone"_s, u"error\t"_s, QStringLiteral("output\t%1\t%2\t1").arg(Out(u"a.mkv"_s)).arg(a),
                     QStringLiteral("output\t%1\t%2\t0").arg(Out(u"b.mkv"_s)).arg(SizeOf(Out(u"b.mkv"_s))),
                     QStringLiteral("output\t%1\t%2\t0").arg(Out(u"c.mkv"_s)).arg(SizeOf(Out(u"c.mkv"_s))),
                     QStringLiteral("finished\t0\t%1").arg(a)}));
    const QList<Call> calls = Calls();
    EXPECT_EQ(OutputsOf(calls), (QStringList{sources[1], sources[2]}));
    EXPECT_EQ(Sorted(InputsOf(calls)), Sorted({sources[1], sources[1], sources[2], sources[2]}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
}

struct SignalCase {
    std::string name;
    int signal;
};

class EncodeSignal : public EncodeRunTest, public ::testing::WithParamInterface<SignalCase> {};

// As a terminal's Ctrl+C, a logout or a kill: the command line's run stops as Cancel stops it.
TEST_P(EncodeSignal, StopsTheCommandLinesRunAsCancelDoes)
{
    const QStringList sources{Source(u"a.mkv"_s), Source(u"b.mkv"_s)};
    Fake("FAKE_FFMPEG_HOLD", u"b.mkv"_s);
    Fake("FAKE_FFMPEG_HELD", Path(u"held"_s));
    QProcess probe;
    probe.start(QStringLiteral(ENCODE_PROBE), QStringList{OutFolder()} + sources);
    for (int i = 0; i < 1000 && !QFileInfo::exists(Path(u"held"_s)); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(Path(u"held"_s))) << probe.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(probe.processId()), GetParam().signal);
    ASSERT_TRUE(probe.waitForFinished(30000));
    // A normal exit means the signal was handled; left to its default action it would have killed
    // the probe and this would be a crash exit.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ProbeLines(probe.readAllStandardOutput()).value(0), u"end\tcancelled"_s);
    EXPECT_TRUE(EndsSoon(ReadAll(Path(u"held"_s)).trimmed().toLongLong()));
    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mkv"_s}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s}) << "no part or pass log is left";
}

INSTANTIATE_TEST_SUITE_P(EncodeRunner, EncodeSignal,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT}, SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"Hangup", SIGHUP}),
                         CaseName());

// A file system of a megabyte, mounted where the outputs go in a user and mount namespace of the probe's own.
TEST_F(EncodeRunTest, SaysTheDiskIsFullWhereItIs)
{
    QProcess check;
    // Tries the namespaces with a command that does nothing, as many systems do not allow them to
    // ordinary users; then the test is skipped and not failed.
    check.start(u"unshare"_s, {u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"true"_s});
    if (!check.waitForFinished() || check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        GTEST_SKIP() << "no user and mount namespace for a small file system of the test's own";

    const QString source = Source(u"a.mkv"_s);
    Fake("FAKE_FFMPEG_FILL", u"yes"_s);
    QProcess probe;
    // The words after the script become its $0, $1 and $2: the probe, the output folder and the
    // source. So "$0" "$@" is the probe's usual call. The listing runs in the same shell because
    // the mount exists only in this namespace; from outside, the folder would look empty whatever
    // was left.
    probe.start(u"unshare"_s, {u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s,
                               u"mount -t tmpfs -o size=1m tmpfs \"$1\" && \"$0\" \"$@\"; ls -A \"$1\""_s,
                               QStringLiteral(ENCODE_PROBE), OutFolder(), source});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QStringList lines = ProbeLines(probe.readAllStandardOutput());
    ASSERT_GE(lines.size(), 3) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0], u"end\tfailed"_s);
    EXPECT_THAT(lines[1].toStdString(), HasSubstr("record.json を書けません："));
    EXPECT_THAT(lines[1].toStdString(), HasSubstr(std::strerror(ENOSPC)));
    // The probe prints the end, the error and one output line for the single recording. A fourth
    // line would be a name listed by ls, that is, something left on the full file system.
    EXPECT_EQ(lines.size(), 3) << "the full file system is left empty: " << lines.join(u' ').toStdString();
}

// A DVD-Video's outputs become its VIDEO_TS and AUDIO_TS, dvdauthor told of them in the set's order; a dvdauthor
// that fails leaves neither.
class DvdVideoRun : public EncodeRunTest {
public:
    // Encodes to program streams within the DVD's limits. Where a TV system is given, the request
    // and each of its sources are changed to it before the plan is made, so that both agree.
    Encoded EncodeDvd(const QStringList &sources, std::optional<TvSystem> tv = {}) const
    {
        PlanRequest request = RequestOf(sources, Container::Ps, FactsOf(Medium::Dvd).video);
        if (tv) {
            request.tvSystem = tv;
            for (PlanSource &source : request.sources)
                source = DvdSource(*tv, source);
        }
        return Encode(request, PlanAt(request, 1000, 128));
    }
};

TEST_F(DvdVideoRun, AuthorsTheDiscOfTheOutputsInTheSetsOrder)
{
    Fake("FAKE_DVDAUTHOR_LOG", Path(u"dvdauthor.xml"_s));
    // The names are in the reverse of alphabetical order, so sorting by name would be noticed, and
    // the second holds characters that XML needs escaped.
    const QStringList sources{Source(u"b.mkv"_s), Source(u"a & <c>.mkv"_s)};
    const Encoded run = EncodeDvd(sources);
    ASSERT_EQ(run.result.end, EncodeEnd::Done) << run.result.error.toStdString();
    EXPECT_EQ(FilesIn(OutFolder()),
              (QStringList{u".quorvane-encode"_s, u"AUDIO_TS"_s, u"VIDEO_TS"_s, u"a & <c>.mpg"_s, u"b.mpg"_s}));
    EXPECT_EQ(run.result.discFolder, Out(u"VIDEO_TS"_s));
    EXPECT_EQ(FilesIn(Out(u"VIDEO_TS"_s)), QStringList{u"VIDEO_TS.IFO"_s});
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
    EXPECT_EQ(run.progress.last().step, EncodeStep::Author);

    const QByteArray xml = ReadAll(Path(u"dvdauthor.xml"_s));
    // A missing entry gives -1, which the first check catches. The second has to lie further on,
    // which proves both that it is there and that the order is the set's.
    const qsizetype first = xml.indexOf(QByteArray("<vob file=\"" + QFile::encodeName(Out(u"b.mpg"_s)) + '"'));
    const qsizetype second =
        xml.indexOf(QByteArray("<vob file=\"" + QFile::encodeName(Out(u"a &amp; &lt;c&gt;.mpg"_s)) + '"'));
    EXPECT_GE(first, 0) << xml.toStdString();
    EXPECT_GT(second, first) << xml.toStdString();
}

// The fake is removed and PATH cut down to bin, so that a dvdauthor installed on the system is not
// found in its place. ffmpeg is still there, and yet must not be called.
TEST_F(DvdVideoRun, RefusesWithoutDvdauthorBeforeAnyEncode)
{
    const QString source = Source(u"a.mkv"_s);
    ASSERT_TRUE(QFile::remove(Path(u"bin/dvdauthor"_s)));
    qputenv("PATH", QFile::encodeName(Path(u"bin"_s)));
    const Encoded run = EncodeDvd({source});
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    EXPECT_THAT(run.result.error.toStdString(), HasSubstr("dvdauthor が見つかりません"));
    EXPECT_EQ(Calls(), QList<Call>());
    // Not even the work folder may have been made.
    EXPECT_EQ(FilesIn(OutFolder()), QStringList());
}

// The disc folder is refused even though no output has its name yet: the clash would otherwise
// come to light only after all the encoding. The file in it has to survive.
TEST_F(DvdVideoRun, RefusesAVideoTsThereAlreadyBeforeAnyEncodeAndKeepsIt)
{
    const QString source = Source(u"a.mkv"_s);
    ASSERT_TRUE(QDir(OutFolder()).mkdir(u"VIDEO_TS"_s));
    ASSERT_TRUE(QFile::copy(source, Out(u"VIDEO_TS/mine"_s)));
    const Encoded run = EncodeDvd({source});
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    EXPECT_THAT(run.result.error.toStdString(), HasSubstr(Out(u"VIDEO_TS"_s).toStdString() + " がすでにあります"));
    EXPECT_EQ(Calls(), QList<Call>());
    EXPECT_EQ(FilesIn(OutFolder()), QStringList{u"VIDEO_TS"_s});
    EXPECT_EQ(FilesIn(Out(u"VIDEO_TS"_s)), QStringList{u"mine"_s});
}

// The same command again keeps the outputs and makes the disc; an output of the other TV system is no finished
// output of this plan.
TEST_F(DvdVideoRun, KeepsTheOutputsOfItsOwnSystemWhenRunAgain)
{
    const QStringList sources{Source(u"a.mkv"_s)};
    Fake("FAKE_DVDAUTHOR_FAIL", u"1"_s);
    // The encodes finish and only the authoring fails, which leaves a finished NTSC output for the
    // next run to find.
    ASSERT_EQ(EncodeDvd(sources, TvSystem::Ntsc).result.end, EncodeEnd::Failed);
    qunsetenv("FAKE_DVDAUTHOR_FAIL");
    Calls();

    const Encoded again = EncodeDvd(sources, TvSystem::Ntsc);
    ASSERT_EQ(again.result.end, EncodeEnd::Done) << again.result.error.toStdString();
    EXPECT_EQ(Calls(), QList<Call>());
    EXPECT_TRUE(again.result.recordings[0].earlier);
    EXPECT_EQ(again.result.discFolder, Out(u"VIDEO_TS"_s));

    // A VIDEO_TS already there would have the next run refused, so the disc is removed and the
    // output a.mpg left.
    ASSERT_TRUE(QDir(Out(u"VIDEO_TS"_s)).removeRecursively());
    ASSERT_TRUE(QDir(Out(u"AUDIO_TS"_s)).removeRecursively());
    const Encoded pal = EncodeDvd(sources, TvSystem::Pal);
    ASSERT_EQ(pal.result.end, EncodeEnd::Done) << pal.result.error.toStdString();
    EXPECT_EQ(OutputsOf(Calls()), sources);
    EXPECT_FALSE(pal.result.recordings[0].earlier);
    // The NTSC output is still in the folder under a.mpg. It is not taken over for the PAL plan
    // and not overwritten either, so the new one gets a number.
    EXPECT_EQ(pal.result.recordings[0].output, Out(u"a (2).mpg"_s));
}

// The failure comes after the encodes are done, so a.mpg and the record stay for another try,
// while neither disc folder may be left half made. The error carries what dvdauthor itself
// printed.
TEST_F(DvdVideoRun, AFailingDvdauthorLeavesTheOutputsAndNoDisc)
{
    Fake("FAKE_DVDAUTHOR_FAIL", u"1"_s);
    const Encoded run = EncodeDvd({Source(u"a.mkv"_s)});
    EXPECT_EQ(run.result.end, EncodeEnd::Failed);
    EXPECT_THAT(run.result.error.toStdString(), HasSubstr("ERR:  the fake dvdauthor fails"));
    EXPECT_EQ(FilesIn(OutFolder()), (QStringList{u".quorvane-encode"_s, u"a.mpg"_s}));
    EXPECT_EQ(FilesIn(WorkFolder()), QStringList{u"record.json"_s});
}

} // namespace
