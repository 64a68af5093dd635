// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The encode script, run by /bin/sh with a fake ffmpeg first on its PATH: what each recording's ffmpeg gets, the
// outputs' names, file names that are data and nothing else, and writing the script.
#include "EncodeScript.h"
#include "CaseName.h"
#include "Exception.h"
#include "Files.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Logs its arguments (their number, then each, every one ended by a NUL) and makes its output as ffmpeg would,
// refusing one that is there unless given -y. Once the output is begun, where an argument is $FAKE_FFMPEG_FAIL it
// fails, and where one is $FAKE_FFMPEG_SIGNAL_FOR it sends the script the signal $FAKE_FFMPEG_SIGNAL.
const char FakeFfmpeg[] = R"(#!/bin/sh
printf '%s\0' "$#" "$@" >>"$FAKE_FFMPEG_LOG"
for output; do :; done
[ "$output" != - ] || exit 0
overwrite=
for argument; do [ "$argument" != -y ] || overwrite=yes; done
[ ! -e "$output" ] || [ -n "$overwrite" ] || exit 1
printf 'encoded\n' >"$output"
for argument; do
    [ "$argument" != "${FAKE_FFMPEG_FAIL-}" ] || exit 1
    [ "$argument" != "${FAKE_FFMPEG_SIGNAL_FOR-}" ] || kill -s "$FAKE_FFMPEG_SIGNAL" "$PPID"
done
)";

using Call = QByteArrayList;

struct ScriptRun {
    int status = -1;
    QByteArray err;
    QList<Call> calls;
};

QList<Call> CallsIn(const QByteArray &log)
{
    const QByteArrayList fields = log.split('\0');
    QList<Call> calls;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 1 + fields[i].toInt())
        calls << fields.mid(i + 1, fields[i].toInt());
    return calls;
}

QByteArrayList ArgumentsAfter(const Call &call, const QByteArray &option)
{
    QByteArrayList values;
    for (qsizetype i = 0; i + 1 < call.size(); ++i) {
        if (call[i] == option)
            values << call[i + 1];
    }
    return values;
}

// Whether the call has the arguments one after the other.
bool HasInOrder(const Call &call, const QByteArrayList &arguments)
{
    for (qsizetype i = 0; i + arguments.size() <= call.size(); ++i) {
        if (call.mid(i, arguments.size()) == arguments)
            return true;
    }
    return false;
}

QByteArray Utf8(const QString &text)
{
    return text.toUtf8();
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The current folder, changed for as long as it lives: the script's outputs are named for the folder it runs in,
// taken to be the current one.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString &path)
        : old_(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(old_); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString old_;
};

PlanRequest RequestFor(const QStringList &files, Container container = Container::Mkv,
                       std::optional<VideoDiscFormat> limits = {})
{
    PlanRequest request;
    for (const QString &file : files)
        request.sources << PlanSource{.file = file, .seconds = 60, .width = 1920, .height = 1080, .frameRate = 29.97};
    request.container = container;
    request.limits = limits;
    return request;
}

Plan PlanFor(const PlanRequest &request, double videoKbps = 1000, double audioKbps = 128)
{
    Plan plan;
    for (const PlanSource &source : request.sources) {
        const double bytes = (videoKbps + audioKbps) * 125 * source.seconds;
        plan.encodes << PlannedEncode{.videoKbps = videoKbps, .audioKbps = audioKbps, .bytes = bytes};
        plan.totalBytes += bytes;
    }
    return plan;
}

const VideoDiscFormat Dvd = *FactsOf(Medium::Dvd).video;
const VideoDiscFormat Bluray = *FactsOf(Medium::Bd).video;

// A folder of sources (which need not be there: the fake reads nothing), one the script runs in, the fake ffmpeg's
// and the script's temporary folder.
class EncodeScriptRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        for (const char *folder : {"sources", "run", "bin", "tmp"})
            ASSERT_TRUE(QDir(root_.path()).mkdir(QString::fromLatin1(folder)));
        QFile fake(Path(QStringLiteral("bin/ffmpeg")));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write(FakeFfmpeg);
        fake.close();
        ASSERT_TRUE(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
    }

    QString Path(const QString &name) const { return root_.filePath(name); }
    QString Source(const QString &name) const { return Path(QStringLiteral("sources/") + name); }
    QString RunFolder() const { return Path(QStringLiteral("run")); }

    // Runs the script in the run folder with the fake's variables in its environment.
    ScriptRun Run(const QString &script, const QList<std::pair<const char *, QString>> &fake = {}) const
    {
        const QString path = Path(QStringLiteral("encode.sh"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Utf8(script)) < 0)
            return {};
        file.close();
        QFile::remove(Path(QStringLiteral("ffmpeg.log")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
                           Path(QStringLiteral("bin:")) + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("FAKE_FFMPEG_LOG"), Path(QStringLiteral("ffmpeg.log")));
        environment.insert(QStringLiteral("TMPDIR"), Path(QStringLiteral("tmp")));
        for (const auto &[name, value] : fake)
            environment.insert(QString::fromLatin1(name), value);
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(RunFolder());
        shell.start(QStringLiteral("/bin/sh"), {path});
        if (!shell.waitForFinished(30000))
            return {};
        return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1, shell.readAllStandardError(),
                CallsIn(ReadAll(Path(QStringLiteral("ffmpeg.log"))))};
    }

    QStringList FilesIn(const QString &folder) const
    {
        return QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Whether anything in a name ran: each odd name that holds a command touches "pwned".
    bool AnythingRan() const
    {
        return QFile::exists(Path(QStringLiteral("run/pwned"))) || QFile::exists(Path(QStringLiteral("pwned"))) ||
               QFile::exists(Path(QStringLiteral("sources/pwned")));
    }

private:
    QTemporaryDir root_;
};

} // namespace

// Names in failure messages as their bytes, control bytes escaped.
void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"';
    for (const char c : bytes) {
        if (c == '\n')
            *os << "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            *os << "\\x" << QByteArray(1, c).toHex().toStdString();
        else
            *os << c;
    }
    *os << '"';
}

void PrintTo(const QByteArrayList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i > 0 ? ", " : "");
        PrintTo(list[i], os);
    }
    *os << '}';
}

void PrintTo(const QStringList &list, std::ostream *os)
{
    QByteArrayList bytes;
    for (const QString &text : list)
        bytes << Utf8(text);
    PrintTo(bytes, os);
}

struct NameCase {
    std::string name;
    QString source; // a file name in the sources' folder
    QString output; // its output's name in the folder the script runs in
};

const NameCase OddNames[] = {
    {"Plain", QStringLiteral("film.ts"), QStringLiteral("film.mkv")},
    {"SingleQuote", QStringLiteral("it's.ts"), QStringLiteral("it's.mkv")},
    {"QuotesAroundACommand", QStringLiteral("'; touch pwned; '.ts"), QStringLiteral("'; touch pwned; '.mkv")},
    {"DoubleQuotes", QStringLiteral("say \"hi\".ts"), QStringLiteral("say \"hi\".mkv")},
    {"Backslashes", QStringLiteral("back\\slash\\n\\'.ts"), QStringLiteral("back\\slash\\n\\'.mkv")},
    {"Newline", QStringLiteral("two\nlines.ts"), QStringLiteral("two\nlines.mkv")},
    {"TrailingNewline", QStringLiteral("ends in a newline.ts\n"), QStringLiteral("ends in a newline.mkv")},
    {"LeadingDash", QStringLiteral("-y.ts"), QStringLiteral("-y.mkv")},
    {"CommandSubstitution", QStringLiteral("$(touch pwned).ts"), QStringLiteral("$(touch pwned).mkv")},
    {"Backticks", QStringLiteral("`touch pwned`.ts"), QStringLiteral("`touch pwned`.mkv")},
    {"Variables", QStringLiteral("${HOME}$PATH$1.ts"), QStringLiteral("${HOME}$PATH$1.mkv")},
    {"Glob", QStringLiteral("*.ts"), QStringLiteral("*.mkv")},
    {"Operators", QStringLiteral("a;b&c|d>e<f #g.ts"), QStringLiteral("a;b&c|d>e<f #g.mkv")},
    {"PrintfFormat", QStringLiteral("100%s %d %n.ts"), QStringLiteral("100%s %d %n.mkv")},
    {"Spaces", QStringLiteral(" two  spaces .ts"), QStringLiteral(" two  spaces .mkv")},
    {"Tab", QStringLiteral("tab\there.ts"), QStringLiteral("tab\there.mkv")},
    {"Japanese", QStringLiteral("録画　ニュース（字幕）.ts"), QStringLiteral("録画　ニュース（字幕）.mkv")},
    {"ProtocolPrefix", QStringLiteral("concat:a.ts|b.ts"), QStringLiteral("concat:a.ts|b.mkv")},
    {"DotsInTheName", QStringLiteral("ep.1.final.ts"), QStringLiteral("ep.1.final.mkv")},
    {"NoExtension", QStringLiteral("recording"), QStringLiteral("recording.mkv")},
};

class OddName : public EncodeScriptRun, public ::testing::WithParamInterface<NameCase> {};

TEST_P(OddName, ReachesFfmpegAsItIsAndNamesItsOutputInTheRunFolder)
{
    const QString source = Source(GetParam().source);
    const PlanRequest request = RequestFor({source});
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "1/1: " + Utf8(source) + '\n');
    ASSERT_EQ(run.calls.size(), 2);
    for (const Call &call : run.calls)
        EXPECT_EQ(ArgumentsAfter(call, "-i"), QByteArrayList{Utf8(source)});
    EXPECT_EQ(run.calls[1].last(), "./" + Utf8(GetParam().output));
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{GetParam().output});
    EXPECT_EQ(ReadAll(QDir(RunFolder()).filePath(GetParam().output)), "encoded\n");
    EXPECT_FALSE(AnythingRan());
    EXPECT_EQ(FilesIn(QStringLiteral("tmp")), QStringList()) << "the passes' folder is removed";
}

INSTANTIATE_TEST_SUITE_P(EncodeScript, OddName, ::testing::ValuesIn(OddNames), CaseName());

TEST_F(EncodeScriptRun, SaysWhichRecordingItIsOnAndEncodesEachOnce)
{
    QStringList sources;
    for (const NameCase &c : OddNames)
        sources << Source(c.source);
    const PlanRequest request = RequestFor(sources);
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QByteArray progress;
    for (qsizetype k = 1; k <= sources.size(); ++k)
        progress +=
            QByteArray::number(k) + '/' + QByteArray::number(sources.size()) + ": " + Utf8(sources[k - 1]) + '\n';
    EXPECT_EQ(run.err, progress);
    QByteArrayList inputs;
    for (const Call &call : run.calls)
        inputs << ArgumentsAfter(call, "-i");
    QByteArrayList twice;
    for (const QString &source : sources)
        twice << Utf8(source) << Utf8(source);
    EXPECT_EQ(inputs, twice);
    EXPECT_EQ(FilesIn(QStringLiteral("run")).size(), sources.size());
    EXPECT_FALSE(AnythingRan());
}

TEST_F(EncodeScriptRun, NamesAnOutputApartFromTheOthersAndFromTheSourcesBesideIt)
{
    const CurrentFolder here(RunFolder());
    QDir(Path(QStringLiteral("sources"))).mkdir(QStringLiteral("other"));
    ASSERT_TRUE(QFile(QStringLiteral("film.mkv")).open(QIODevice::WriteOnly));
    const PlanRequest request = RequestFor({QStringLiteral("film.mkv"), Source(QStringLiteral("film.ts")),
                                            Source(QStringLiteral("other/FILM.mp4")), QStringLiteral("film (3).ts")});
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QByteArrayList outputs;
    for (qsizetype i = 1; i < run.calls.size(); i += 2)
        outputs << run.calls[i].last();
    EXPECT_EQ(outputs, (QByteArrayList{"./film (2).mkv", "./film (3).mkv", "./FILM (4).mkv", "./film (3) (2).mkv"}));
    EXPECT_EQ(ArgumentsAfter(run.calls[0], "-i"),
              QByteArrayList{Utf8(QDir(RunFolder()).filePath(QStringLiteral("film.mkv")))})
        << "a source named relative to the current folder reaches ffmpeg whole, wherever the script runs";
    EXPECT_EQ(ReadAll(QStringLiteral("film.mkv")), QByteArray()) << "the source is left as it was";
}

TEST_F(EncodeScriptRun, StopsAtTheFirstFailureAndRemovesTheOutputItWasWriting)
{
    const QStringList sources{Source(QStringLiteral("a.ts")), Source(QStringLiteral("b $(x).ts")),
                              Source(QStringLiteral("c.ts"))};
    const PlanRequest request = RequestFor(sources);
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)), {{"FAKE_FFMPEG_FAIL", sources[1]}});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, "1/3: " + Utf8(sources[0]) + "\n2/3: " + Utf8(sources[1]) + '\n');
    QByteArrayList inputs;
    for (const Call &call : run.calls)
        inputs << ArgumentsAfter(call, "-i");
    EXPECT_EQ(inputs, (QByteArrayList{Utf8(sources[0]), Utf8(sources[0]), Utf8(sources[1]), Utf8(sources[1])}))
        << "b's second pass begins its output and fails; c is never begun";
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{QStringLiteral("a.mkv")});
    EXPECT_EQ(FilesIn(QStringLiteral("tmp")), QStringList());
}

struct SignalCase {
    std::string name;
    const char *signal;
    int status; // the shell's for a command the signal ended
};

class EncodeScriptSignal : public EncodeScriptRun, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EncodeScriptSignal, StopsAndRemovesTheOutputItWasWriting)
{
    const QStringList sources{Source(QStringLiteral("a.ts")), Source(QStringLiteral("b.ts")),
                              Source(QStringLiteral("c.ts"))};
    const PlanRequest request = RequestFor(sources);
    const ScriptRun run =
        Run(EncodeScript(request, PlanFor(request)),
            {{"FAKE_FFMPEG_SIGNAL", QString::fromLatin1(GetParam().signal)}, {"FAKE_FFMPEG_SIGNAL_FOR", sources[1]}});
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.calls.size(), 4) << "c is never begun";
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{QStringLiteral("a.mkv")});
    EXPECT_EQ(FilesIn(QStringLiteral("tmp")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EncodeScript, EncodeScriptSignal,
                         ::testing::Values(SignalCase{"Hangup", "HUP", 129}, SignalCase{"Interrupt", "INT", 130},
                                           SignalCase{"Terminate", "TERM", 143}),
                         CaseName());

TEST_F(EncodeScriptRun, KeepsAnOutputThatIsThereAlreadyAndGoesOn)
{
    const QStringList sources{Source(QStringLiteral("a.ts")), Source(QStringLiteral("b.ts")),
                              Source(QStringLiteral("c.ts"))};
    {
        QFile mine(QDir(RunFolder()).filePath(QStringLiteral("b.mkv")));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    const PlanRequest request = RequestFor(sources);
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_THAT(run.err.toStdString(), ::testing::HasSubstr("2/3: " + Utf8(sources[1]).toStdString() + "\n./b.mkv: "));
    EXPECT_EQ(ReadAll(QDir(RunFolder()).filePath(QStringLiteral("b.mkv"))), "mine");
    QByteArrayList inputs;
    for (const Call &call : run.calls)
        inputs << ArgumentsAfter(call, "-i");
    EXPECT_EQ(inputs, (QByteArrayList{Utf8(sources[0]), Utf8(sources[0]), Utf8(sources[2]), Utf8(sources[2])}));
}

TEST_F(EncodeScriptRun, EncodesAudioAloneInOnePassWhereThePlanHasNoVideo)
{
    PlanRequest request = RequestFor({Source(QStringLiteral("radio.ts"))}, Container::Mp4);
    request.sources[0].hasVideo = false;
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request, 0, 128)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.calls.size(), 1);
    EXPECT_EQ(ArgumentsAfter(run.calls[0], "-map"), QByteArrayList{"0:a:0?"});
    EXPECT_TRUE(HasInOrder(run.calls[0], {"-c:a", "aac", "-b:a", "128000", "-f", "mp4", "-y", "./radio.mp4"}));
    EXPECT_FALSE(run.calls[0].contains("-pass"));
}

struct TargetCase {
    std::string name;
    Container container;
    std::optional<VideoDiscFormat> limits;
    double frameRate;
    QByteArrayList options; // in both passes, one after the other
    QByteArrayList muxing;  // in the second alone, before its output
    const char *output;
};

class EncodeTarget : public EncodeScriptRun, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EncodeTarget, GivesBothPassesTheSameFramesAndTheSecondItsMuxer)
{
    const TargetCase &c = GetParam();
    PlanRequest request = RequestFor({Source(QStringLiteral("film.ts"))}, c.container, c.limits);
    request.sources[0].frameRate = c.frameRate;
    request.sources[0].audioStreams = 2;
    const QString script = EncodeScript(request, PlanFor(request, 4000.5, 384));

    QProcess syntax;
    syntax.setProcessChannelMode(QProcess::MergedChannels);
    syntax.start(QStringLiteral("/bin/sh"), {QStringLiteral("-n")});
    syntax.write(Utf8(script));
    syntax.closeWriteChannel();
    ASSERT_TRUE(syntax.waitForFinished());
    EXPECT_EQ(syntax.exitCode(), 0) << syntax.readAll().toStdString();

    const ScriptRun run = Run(script);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.calls.size(), 2);
    const Call &first = run.calls[0];
    const Call &second = run.calls[1];
    const qsizetype pass = first.indexOf("-pass");
    EXPECT_EQ(first.first(pass), second.first(pass)) << "what comes before -pass decides the frames";
    EXPECT_EQ(first.mid(pass), (Call{"-pass", "1", "-passlogfile", first[pass + 3], "-f", "null", "-"}));
    EXPECT_EQ(second.mid(pass, 4), (Call{"-pass", "2", "-passlogfile", first[pass + 3]}));
    EXPECT_EQ(second.mid(pass + 4), c.muxing + (Call{"-y", c.output}));
    EXPECT_TRUE(HasInOrder(first, c.options)) << first.join(' ').toStdString();
    EXPECT_EQ(ArgumentsAfter(first, "-map"), (QByteArrayList{"0:v:0", "0:a:0?", "0:a:1?"}));
}

INSTANTIATE_TEST_SUITE_P(
    EncodeScript, EncodeTarget,
    ::testing::Values(
        // The DVD's largest rate of video and audio together leaves 10080 - 2 × 192 kbit/s for the video's peaks.
        TargetCase{"DvdVideoPal",
                   Container::Ps,
                   Dvd,
                   25,
                   {"-target", "pal-dvd", "-b:v", "4000500", "-maxrate:v", "9696000", "-map", "0:a:0?", "-map",
                    "0:a:1?", "-c:a", "ac3", "-ar", "48000", "-b:a", "192000", "-fps_mode", "cfr"},
                   {},
                   "./film.mpg"},
        TargetCase{"DvdVideoPal50", Container::Ps, Dvd, 50, {"-target", "pal-dvd"}, {}, "./film.mpg"},
        TargetCase{"DvdVideoNtsc", Container::Ps, Dvd, 29.97, {"-target", "ntsc-dvd"}, {}, "./film.mpg"},
        TargetCase{"DvdVideoFilm", Container::Ps, Dvd, 23.976, {"-target", "ntsc-dvd"}, {}, "./film.mpg"},
        TargetCase{"Bluray",
                   Container::M2ts,
                   Bluray,
                   23.976,
                   {"-c:v",     "libx264",  "-preset",    "medium", "-pix_fmt",     "yuv420p",
                    "-b:v",     "4000500",  "-profile:v", "high",   "-level",       "4.1",
                    "-maxrate", "40000000", "-bufsize",   "30000k", "-g",           "24",
                    "-bf",      "3",        "-slices",    "4",      "-x264-params", "bluray-compat=1",
                    "-map",     "0:a:0?",   "-map",       "0:a:1?", "-c:a",         "ac3",
                    "-ar",      "48000",    "-b:a",       "192000", "-fps_mode",    "cfr"},
                   {"-f", "mpegts", "-mpegts_m2ts_mode", "1"},
                   "./film.m2ts"},
        TargetCase{"BlurayAt50",
                   Container::M2ts,
                   Bluray,
                   50,
                   {"-g", "50"},
                   {"-f", "mpegts", "-mpegts_m2ts_mode", "1"},
                   "./film.m2ts"},
        TargetCase{"Matroska",
                   Container::Mkv,
                   {},
                   29.97,
                   {"-c:v", "libx264", "-preset", "medium", "-pix_fmt", "yuv420p", "-b:v", "4000500", "-map", "0:a:0?",
                    "-map", "0:a:1?", "-c:a", "aac", "-b:a", "192000", "-fps_mode", "vfr"},
                   {"-f", "matroska"},
                   "./film.mkv"},
        TargetCase{"Mp4",
                   Container::Mp4,
                   {},
                   29.97,
                   {"-c:a", "aac", "-b:a", "192000", "-fps_mode", "cfr"},
                   {"-f", "mp4"},
                   "./film.mp4"},
        TargetCase{"TransportStream",
                   Container::Ts,
                   {},
                   29.97,
                   {"-c:a", "aac", "-b:a", "192000", "-fps_mode", "vfr"},
                   {"-f", "mpegts"},
                   "./film.ts"},
        TargetCase{"M2tsOfData",
                   Container::M2ts,
                   {},
                   29.97,
                   {"-c:a", "aac", "-b:a", "192000", "-fps_mode", "vfr"},
                   {"-f", "mpegts", "-mpegts_m2ts_mode", "1"},
                   "./film.m2ts"},
        // A program stream takes no AAC.
        TargetCase{"ProgramStreamOfData",
                   Container::Ps,
                   {},
                   29.97,
                   {"-c:v",    "libx264", "-preset", "medium", "-pix_fmt",  "yuv420p", "-b:v",
                    "4000500", "-map",    "0:a:0?",  "-map",   "0:a:1?",    "-c:a",    "ac3",
                    "-ar",     "48000",   "-b:a",    "192000", "-fps_mode", "cfr"},
                   {"-f", "vob"},
                   "./film.mpg"}),
    CaseName());

struct AudioCase {
    std::string name;
    Container container;
    std::optional<VideoDiscFormat> limits;
    double kbps;
    int streams;
    QByteArrayList audio; // from the first audio option on
};

class EncodeAudio : public EncodeScriptRun, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(EncodeAudio, TakesNoMoreThanThePlannedRate)
{
    const AudioCase &c = GetParam();
    PlanRequest request = RequestFor({Source(QStringLiteral("film.ts"))}, c.container, c.limits);
    request.sources[0].audioStreams = c.streams;
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request, 3000, c.kbps)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.calls.size(), 2);
    for (const Call &call : run.calls) {
        const qsizetype from = std::max(call.indexOf("-an"), call.indexOf("0:a:0?") - 1);
        ASSERT_GT(from, 0);
        EXPECT_EQ(call.mid(from, c.audio.size()), c.audio);
        EXPECT_EQ(call.mid(from + c.audio.size(), 1), Call{"-fps_mode"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    EncodeScript, EncodeAudio,
    ::testing::Values(AudioCase{"AacSplitEvenly",
                                Container::Mkv,
                                {},
                                300.5,
                                2,
                                {"-map", "0:a:0?", "-map", "0:a:1?", "-c:a", "aac", "-b:a", "150250"}},
                      // 150 kbit/s each is no AC-3 rate: 128 is the largest below.
                      AudioCase{"Ac3RoundedDown",
                                Container::Ps,
                                {},
                                300,
                                2,
                                {"-map", "0:a:0?", "-map", "0:a:1?", "-c:a", "ac3", "-ar", "48000", "-b:a", "128000"}},
                      AudioCase{"Ac3AtItsOwnRate",
                                Container::M2ts,
                                Bluray,
                                448,
                                1,
                                {"-map", "0:a:0?", "-c:a", "ac3", "-ar", "48000", "-b:a", "448000"}},
                      AudioCase{"Ac3AtMost640",
                                Container::M2ts,
                                Bluray,
                                1000,
                                1,
                                {"-map", "0:a:0?", "-c:a", "ac3", "-ar", "48000", "-b:a", "640000"}},
                      AudioCase{"DvdAc3AtMost448",
                                Container::Ps,
                                Dvd,
                                640,
                                1,
                                {"-map", "0:a:0?", "-c:a", "ac3", "-ar", "48000", "-b:a", "448000"}},
                      // 24 kbit/s each is below AC-3's least rate: one stream takes the 48.
                      AudioCase{"Ac3FewerStreamsBelowItsLeastRate",
                                Container::Ps,
                                Dvd,
                                48,
                                2,
                                {"-map", "0:a:0?", "-c:a", "ac3", "-ar", "48000", "-b:a", "48000"}},
                      AudioCase{"Ac3NoneBelowItsLeastRate", Container::Ps, {}, 31.9, 1, {"-an"}},
                      AudioCase{"NoAudioPlanned", Container::Mkv, {}, 0, 2, {"-an"}},
                      AudioCase{"NoAudioStream", Container::Mkv, {}, 128, 0, {"-an"}}),
    CaseName());

class WriteScript : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    const QString script_ = QStringLiteral("#!/bin/sh\necho 'ビデオ'\n");
};

TEST_F(WriteScript, WritesItWholeAndExecutableOverAnOldOne)
{
    const QString path = dir_.filePath(QStringLiteral("encode.sh"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    WriteEncodeScript(path, script_, {});
    EXPECT_EQ(ReadAll(path), Utf8(script_));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0755u);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("encode.sh")});
}

struct UnwritableCase {
    std::string name;
    const char *folder; // made in the temporary folder with `mode`; none where empty
    int mode;
    const char *script; // the script's path in the temporary folder, or an absolute one
};

class UnwritableScript : public WriteScript, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableScript, SaysWhyAndLeavesNoFile)
{
    const UnwritableCase &c = GetParam();
    const QString folder = dir_.filePath(QString::fromUtf8(c.folder));
    if (*c.folder) {
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QString::fromUtf8(c.folder)));
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(c.mode)), 0);
        if (access(QFile::encodeName(folder).constData(), W_OK) == 0) {
            chmod(QFile::encodeName(folder).constData(), 0755);
            GTEST_SKIP() << "this user writes into a read-only folder (root)";
        }
    }
    const QString path = QDir(dir_.path()).absoluteFilePath(QString::fromUtf8(c.script));
    try {
        WriteEncodeScript(path, script_, {});
        ADD_FAILURE() << "no exception";
    } catch (const rtl::Exception &e) {
        EXPECT_THAT(e.message().toStdString(),
                    ::testing::StartsWith("スクリプト " + path.toStdString() + " を書けません："));
        EXPECT_GT(e.message().size(), QStringLiteral("スクリプト %1 を書けません：").arg(path).size())
            << "gives the reason";
    }
    if (*c.folder) {
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        chmod(QFile::encodeName(folder).constData(), 0755);
    }
    EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(EncodeScript, UnwritableScript,
                         ::testing::Values(UnwritableCase{"FolderNotThere", "", 0, "missing/encode.sh"},
                                           UnwritableCase{"FolderNotWritable", "locked", 0555, "locked/encode.sh"},
                                           // even for root
                                           UnwritableCase{"FileSystemTakesNoFile", "", 0, "/proc/encode.sh"}),
                         CaseName());

// What is not ours to replace: the script's path names a recording (itself, through a link or another name of the
// same file), a FIFO or a device.
struct RefusedCase {
    std::string name;
    const char *script; // in the temporary folder, or absolute
    const char *cause;  // where empty, the C library's text for ENOENT
};

class RefusedScript : public WriteScript, public ::testing::WithParamInterface<RefusedCase> {
protected:
    void SetUp() override
    {
        recording_ = dir_.filePath(QStringLiteral("film.ts"));
        QFile file(recording_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'v'));
        file.close();
        ASSERT_TRUE(QFile::link(recording_, dir_.filePath(QStringLiteral("link.ts"))));
        ASSERT_EQ(::link(QFile::encodeName(recording_).constData(),
                         QFile::encodeName(dir_.filePath(QStringLiteral("hard.ts"))).constData()),
                  0);
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    }
    QString recording_;
};

TEST_P(RefusedScript, LeavesItAsItWasAndSaysWhy)
{
    const RefusedCase &c = GetParam();
    const QString path = QDir(dir_.path()).absoluteFilePath(QString::fromUtf8(c.script));
    const QFileInfo before(path);
    try {
        WriteEncodeScript(path, script_, {recording_});
        ADD_FAILURE() << "no exception";
    } catch (const rtl::Exception &e) {
        const QString cause = *c.cause ? QString::fromUtf8(c.cause) : rtl::ErrorText(ENOENT);
        EXPECT_THAT(e.message().toStdString(), ::testing::HasSubstr(cause.toStdString()));
    }
    EXPECT_EQ(ReadAll(recording_), QByteArray(1000, 'v'));
    const QFileInfo after(path);
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("fifo"), QStringLiteral("film.ts"), QStringLiteral("hard.ts"),
                           QStringLiteral("link.ts")}))
        << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(EncodeScript, RefusedScript,
                         ::testing::Values(RefusedCase{"TheRecording", "film.ts", "film.ts そのものです"},
                                           RefusedCase{"ALinkToIt", "link.ts", "film.ts そのものです"},
                                           RefusedCase{"AnotherNameOfIt", "hard.ts", "film.ts そのものです"},
                                           // "missing" is no folder, so the kernel reaches no file here
                                           RefusedCase{"ThroughAMissingFolder", "missing/../film.ts", ""},
                                           RefusedCase{"AFifo", "fifo", "通常のファイルではありません"},
                                           RefusedCase{"ADevice", "/dev/null", "通常のファイルではありません"}),
                         CaseName());
