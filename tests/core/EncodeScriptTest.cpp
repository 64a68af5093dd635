// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The encode script, run by /bin/sh with a fake ffmpeg first on its PATH: what each recording's ffmpeg gets, the
// outputs' names, file names that are data and nothing else, and writing the script.
#include "EncodeScript.h"
#include "CaseName.h"
#include "DiscSplit.h"
#include "EncodeLoop.h"
#include "EncodeSettings.h"
#include "Exception.h"
#include "Files.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Logs its arguments (their number, then each, every one ended by a NUL) and makes its output as ffmpeg would,
// refusing one that is there unless given -y. Once the output is begun, where an argument is $FAKE_FFMPEG_FAIL it
// fails, and where one is $FAKE_FFMPEG_SIGNAL_FOR it sends the script the signal $FAKE_FFMPEG_SIGNAL.
// Where $FAKE_FFMPEG_TAKES is set, it makes that file too, as another program might meanwhile.
// Its output holds "encoded"; with $FAKE_FFMPEG_ENCODER, a table of an encoder that a line each describes for the
// input of that file name (NAME FIXED SLOPE FACTOR MOST OWN AUDIO LEAST PULL), the output is as large (and as empty)
// as that encoder makes it: FIXED × AUDIO + SLOPE × the video rate it reaches, FACTOR times what -b:v asks (or a
// copy's OWN rate) and PULL times what the first pass was asked, at most MOST kbit/s; never less than LEAST bytes.
const char FakeFfmpeg[] = R"(#!/bin/sh
printf '%s\0' "$#" "$@" >>"$FAKE_FFMPEG_LOG"
for output; do :; done
overwrite=
previous=
input=
bits=
copy=0
for argument; do
    [ "$argument" != -y ] || overwrite=yes
    case $previous in
    -i) input=$argument ;;
    -b:v) bits=$argument ;;
    -c) [ "$argument" != copy ] || copy=1 ;;
    esac
    previous=$argument
done
first=${FAKE_FFMPEG_ENCODER-}.${input##*/}.first
if [ "$output" = - ]; then
    [ -z "${FAKE_FFMPEG_ENCODER-}" ] || printf '%s\n' "$bits" >"$first"
    exit 0
fi
[ ! -e "$output" ] || [ -n "$overwrite" ] || exit 1
if [ -n "${FAKE_FFMPEG_ENCODER-}" ]; then
    pass=$(cat "$first" 2>/dev/null || echo 0)
    size=$(awk -v name="${input##*/}" -v bits="${bits:-0}" -v copy="$copy" -v first="$pass" '$1 == name {
        v = copy ? $4 * $6 : $4 * bits / 1000 + $9 * first / 1000
        v = v < $5 ? v : $5
        b = $2 * $7 + $3 * v
        printf "%.0f", (b > $8 ? b : $8)
    }' "$FAKE_FFMPEG_ENCODER")
    : >"$output"
    truncate -s "$size" "$output"
else
    printf 'encoded\n' >"$output"
fi
[ -z "${FAKE_FFMPEG_TAKES-}" ] || printf 'theirs\n' >"$FAKE_FFMPEG_TAKES"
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
    QByteArray out;
};

// Undoes the fake's log by hopping from count to count. "2\0-i\0a\0" splits into "2", "-i", "a"
// and an empty field after the last NUL: the call is the two fields from index 1, then i becomes 3
// and the loop ends. Going by counts rather than by a separator lets an argument hold a newline or
// be empty. An empty log gives no calls.
QList<Call> CallsIn(const QByteArray &log)
{
    const QByteArrayList fields = log.split('\0');
    QList<Call> calls;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 1 + fields[i].toInt())
        calls << fields.mid(i + 1, fields[i].toInt());
    return calls;
}

// Takes the value after each occurrence, in order, so a test that compares the whole list also
// catches an option given once too often. An option that ends the call has no value and adds
// nothing.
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
    // Arguments longer than the call never enter the loop, and an empty list matches at once if
    // the call is there at all. A gap between two expected arguments is a mismatch, not something
    // skipped over.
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

// A file that can't be opened reads as empty. Run relies on it: a script that never started ffmpeg
// leaves no log, and that has to come out as no calls.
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
    // far more than the fake's outputs take
    request.capacityBytes = 100'000'000'000;
    return request;
}

// A plan at these rates, each recording held at them, so that the script asks them of the encoder as they are (the
// last recording free to grow would aim a little below its plan).
Plan PlanFor(const PlanRequest &request, double videoKbps = 1000, double audioKbps = 128)
{
    Plan plan;
    for (const PlanSource &source : request.sources) {
        const double bytes = (videoKbps + audioKbps) * 125 * source.seconds;
        plan.encodes << PlannedEncode{
            .videoKbps = videoKbps, .audioKbps = audioKbps, .bytes = bytes, .held = Held::Source};
        plan.totalBytes += bytes;
    }
    return plan;
}

// What ffmpeg writes for an output (./NAME): a hidden file beside it, renamed once the output is complete.
QByteArray PartOf(const QByteArray &output)
{
    return "./." + output.mid(2) + ".part";
}

// The limits for the cases that encode for a video disc. Cases that give {} instead have no disc's
// limits, even where the container is the same.
const VideoDiscFormat Dvd = *FactsOf(Medium::Dvd).video;
const VideoDiscFormat Bluray = *FactsOf(Medium::Bd).video;

// A folder of sources (which need not be there: the fake reads nothing), one the script runs in, the fake ffmpeg's
// and dvdauthor's and the script's temporary folder.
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
        ASSERT_TRUE(QFile::link(QStringLiteral(FAKE_DVDAUTHOR), Path(QStringLiteral("bin/dvdauthor"))));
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
                CallsIn(ReadAll(Path(QStringLiteral("ffmpeg.log")))), shell.readAllStandardOutput()};
    }

    // Hidden entries and folders count too, so a leftover can't go unnoticed. Sorted by name,
    // which lets tests compare the whole list.
    QStringList FilesIn(const QString &folder) const
    {
        return QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Whether anything in a name ran: each odd name that holds a command touches "pwned".
    bool AnythingRan() const
    {
        // Looks in the folder the script runs in, the one it is stored in and the one its sources
        // are named in.
        return QFile::exists(Path(QStringLiteral("run/pwned"))) || QFile::exists(Path(QStringLiteral("pwned"))) ||
               QFile::exists(Path(QStringLiteral("sources/pwned")));
    }

private:
    // Each test has a fixture object of its own, and so a fresh folder, removed with everything in
    // it when the test ends.
    QTemporaryDir root_;
};

} // namespace

// Names in failure messages as their bytes, control bytes escaped.
void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"';
    // The cast below matters where char is signed: the bytes of a UTF-8 name from 0x80 up would be
    // negative, count as below 0x20 and be escaped, making Japanese names unreadable in messages.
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

// These printers stand outside the unnamed namespace because GoogleTest finds them by
// argument-dependent lookup, which searches the global namespace that Qt's types are in.
void PrintTo(const QByteArrayList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i > 0 ? ", " : "");
        PrintTo(list[i], os);
    }
    *os << '}';
}

// Goes through UTF-8 so that names in a QStringList get the same escapes as names in ffmpeg's
// arguments.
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
    {"PlaceMarkers", QStringLiteral("%1 %2 %L3.ts"), QStringLiteral("%1 %2 %L3.mkv")},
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
    EXPECT_EQ(run.calls[1].last(), PartOf("./" + Utf8(GetParam().output)));
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{GetParam().output});
    EXPECT_EQ(ReadAll(QDir(RunFolder()).filePath(GetParam().output)), "encoded\n");
    EXPECT_FALSE(AnythingRan());
    EXPECT_EQ(FilesIn(QStringLiteral("tmp")), QStringList()) << "the passes' folder is removed";

    // run again, the output there is measured and kept
    const ScriptRun again = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.calls, QList<Call>());
    EXPECT_EQ(ReadAll(QDir(RunFolder()).filePath(GetParam().output)), "encoded\n");
    EXPECT_FALSE(AnythingRan());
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
    EXPECT_EQ(outputs, (QByteArrayList{"./.film (2).mkv.part", "./.film (3).mkv.part", "./.FILM (4).mkv.part",
                                       "./.film (3) (2).mkv.part"}));
    EXPECT_EQ(FilesIn(QStringLiteral("run")), (QStringList{u"FILM (4).mkv"_s, u"film (2).mkv"_s, u"film (3) (2).mkv"_s,
                                                           u"film (3).mkv"_s, u"film.mkv"_s}));
    EXPECT_EQ(ArgumentsAfter(run.calls[0], "-i"),
              QByteArrayList{Utf8(QDir(RunFolder()).filePath(QStringLiteral("film.mkv")))})
        << "a source named relative to the current folder reaches ffmpeg whole, wherever the script runs";
    EXPECT_EQ(ReadAll(QStringLiteral("film.mkv")), QByteArray()) << "the source is left as it was";
}

// A DVD-Video's script makes the disc's VIDEO_TS and AUDIO_TS of its outputs, in the set's order, after the encodes;
// a VIDEO_TS there already is kept and said, the outputs complete; a failing dvdauthor leaves no part of the disc.
TEST_F(EncodeScriptRun, AuthorsTheDvdVideoOfItsOutputs)
{
    const PlanRequest request =
        RequestFor({Source(QStringLiteral("b.ts")), Source(QStringLiteral("a.ts"))}, Container::Ps, Dvd);
    const QString script = EncodeScript(request, PlanFor(request, 4000, 192));
    const QList<std::pair<const char *, QString>> log{{"FAKE_DVDAUTHOR_LOG", Path(QStringLiteral("dvd.xml"))}};

    const ScriptRun run = Run(script, log);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(FilesIn(QStringLiteral("run")), (QStringList{QStringLiteral("AUDIO_TS"), QStringLiteral("VIDEO_TS"),
                                                           QStringLiteral("a.mpg"), QStringLiteral("b.mpg")}));
    EXPECT_THAT(run.out.toStdString(), ::testing::HasSubstr("DVD-Video: " + RunFolder().toStdString() + "/VIDEO_TS\n"));
    const QByteArray xml = ReadAll(Path(QStringLiteral("dvd.xml")));
    EXPECT_THAT(xml.toStdString(), ::testing::HasSubstr("<dvdauthor dest=\"./.quorvane-dvd.part\">"));
    EXPECT_GT(xml.indexOf("<vob file=\"./a.mpg\""), xml.indexOf("<vob file=\"./b.mpg\"")) << xml.toStdString();
    EXPECT_GE(xml.indexOf("<vob file=\"./b.mpg\""), 0) << xml.toStdString();

    const ScriptRun again = Run(script, log);
    EXPECT_EQ(again.status, 4);
    EXPECT_THAT(again.err.toStdString(),
                ::testing::HasSubstr("VIDEO_TS か AUDIO_TS がすでにあるので、DVD-Video は作りません"));
    EXPECT_TRUE(again.calls.isEmpty()) << "the outputs are there";

    ASSERT_TRUE(QDir(Path(QStringLiteral("run/VIDEO_TS"))).removeRecursively());
    ASSERT_TRUE(QDir(Path(QStringLiteral("run/AUDIO_TS"))).removeRecursively());
    const ScriptRun failing = Run(script, {{"FAKE_DVDAUTHOR_FAIL", QStringLiteral("1")}});
    EXPECT_EQ(failing.status, 2);
    EXPECT_EQ(FilesIn(QStringLiteral("run")), (QStringList{QStringLiteral("a.mpg"), QStringLiteral("b.mpg")}));
}

TEST_F(EncodeScriptRun, StopsAtTheFirstFailureAndRemovesTheOutputItWasWriting)
{
    // The second name holds a command substitution so that removing its output is tested with an
    // odd name too.
    const QStringList sources{Source(QStringLiteral("a.ts")), Source(QStringLiteral("b $(x).ts")),
                              Source(QStringLiteral("c.ts"))};
    const PlanRequest request = RequestFor(sources);
    // The fake compares whole arguments, and the source is one in both passes. The first pass
    // leaves the fake at its "-" output, before that comparison, so only the second fails, with
    // its output already there to be removed.
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)), {{"FAKE_FFMPEG_FAIL", sources[1]}});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, "1/3: " + Utf8(sources[0]) + "\n2/3: " + Utf8(sources[1]) + '\n');
    QByteArrayList inputs;
    for (const Call &call : run.calls)
        inputs << ArgumentsAfter(call, "-i");
    EXPECT_EQ(inputs, (QByteArrayList{Utf8(sources[0]), Utf8(sources[0]), Utf8(sources[1]), Utf8(sources[1])}))
        << "b's second pass begins its output and fails; c is never begun";
    // What was finished before the failure stays.
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{QStringLiteral("a.mkv")});
    EXPECT_EQ(FilesIn(QStringLiteral("tmp")), QStringList());
}

namespace {

// The first two of the sources on one disc, the rest on another.
QList<DiscPlan> TwoDiscs(const QStringList &sources)
{
    QList<DiscPlan> discs;
    for (const auto &[first, count] : {std::pair<qsizetype, qsizetype>{0, 2}, {2, sources.size() - 2}}) {
        DiscPlan disc{first, RequestFor(sources.mid(first, count)), {}};
        disc.plan = PlanFor(disc.request);
        discs << disc;
    }
    return discs;
}

} // namespace

TEST_F(EncodeScriptRun, EncodesEachDiscIntoAFolderOfItsOwn)
{
    const QStringList sources{Source(u"a.ts"_s), Source(u"b.ts"_s), Source(u"c $(x).ts"_s)};
    const ScriptRun run = Run(DiscsEncodeScript(TwoDiscs(sources)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(FilesIn(u"run"_s), (QStringList{u"disc 1"_s, u"disc 2"_s}));
    EXPECT_EQ(FilesIn(u"run/disc 1"_s), (QStringList{u"a.mkv"_s, u"b.mkv"_s}));
    EXPECT_EQ(FilesIn(u"run/disc 2"_s), QStringList{u"c $(x).mkv"_s});
    EXPECT_EQ(run.err, "ディスク 1/2: disc 1\n1/2: " + Utf8(sources[0]) + "\n2/2: " + Utf8(sources[1]) +
                           "\nディスク 2/2: disc 2\n1/1: " + Utf8(sources[2]) + '\n');
    EXPECT_EQ(FilesIn(u"tmp"_s), QStringList());
    EXPECT_FALSE(AnythingRan());
}

TEST_F(EncodeScriptRun, StopsAtTheFirstDiscThatFails)
{
    const QStringList sources{Source(u"a.ts"_s), Source(u"b.ts"_s), Source(u"c.ts"_s)};
    const ScriptRun run = Run(DiscsEncodeScript(TwoDiscs(sources)), {{"FAKE_FFMPEG_FAIL", sources[1]}});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(FilesIn(u"run"_s), QStringList{u"disc 1"_s});
    EXPECT_EQ(FilesIn(u"run/disc 1"_s), QStringList{u"a.mkv"_s});
    EXPECT_EQ(FilesIn(u"tmp"_s), QStringList());
}

struct SignalCase {
    std::string name;
    const char *signal;
    // 128 and the signal's number, 129 for HUP, which is 1. The script has to exit with it by
    // itself, because Run reports -1 for a shell that died of the signal.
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
        // In a block of its own so that the file is closed, and "mine" written out, before the
        // script looks at it.
        QFile mine(QDir(RunFolder()).filePath(QStringLiteral("b.mkv")));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    const PlanRequest request = RequestFor(sources);
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Ties the message to the second recording's progress line and to the output's name, and
    // leaves its wording open.
    EXPECT_THAT(run.err.toStdString(), ::testing::HasSubstr("2/3: " + Utf8(sources[1]).toStdString() + "\n./b.mkv: "));
    EXPECT_EQ(ReadAll(QDir(RunFolder()).filePath(QStringLiteral("b.mkv"))), "mine");
    QByteArrayList inputs;
    for (const Call &call : run.calls)
        inputs << ArgumentsAfter(call, "-i");
    // No call at all for b: the output is looked for before the first pass, so no time goes into a
    // pass whose result couldn't be written. The calls after it no longer follow the 2k rule.
    EXPECT_EQ(inputs, (QByteArrayList{Utf8(sources[0]), Utf8(sources[0]), Utf8(sources[2]), Utf8(sources[2])}));
}

// A run that was killed (SIGKILL, a power cut) may leave the part of an output it was writing: the script neither
// takes it for an output nor removes what it cannot know is its own, and says what to do.
TEST_F(EncodeScriptRun, StopsAtAPartOfAnOutputThatIsThere)
{
    const QStringList sources{Source(QStringLiteral("a.ts")), Source(QStringLiteral("b.ts"))};
    {
        QFile part(QDir(RunFolder()).filePath(QStringLiteral(".b.mkv.part")));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write("half");
    }
    const PlanRequest request = RequestFor(sources);
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err.toStdString(),
                ::testing::HasSubstr("2/2: " + Utf8(sources[1]).toStdString() + "\n./.b.mkv.part を作れません。"));
    EXPECT_EQ(run.calls.size(), 2) << "b is never encoded";
    EXPECT_EQ(FilesIn(QStringLiteral("run")), (QStringList{u".b.mkv.part"_s, u"a.mkv"_s}));
    EXPECT_EQ(ReadAll(QDir(RunFolder()).filePath(QStringLiteral(".b.mkv.part"))), "half");
}

TEST_F(EncodeScriptRun, NeverPutsAnOutputOverAFileThatTookItsNameMeanwhile)
{
    const PlanRequest request = RequestFor({Source(QStringLiteral("a.ts"))});
    const QString theirs = QDir(RunFolder()).filePath(QStringLiteral("a.mkv"));
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request)), {{"FAKE_FFMPEG_TAKES", theirs}});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err.toStdString(), ::testing::HasSubstr("./a.mkv が途中でできていた"));
    EXPECT_EQ(ReadAll(theirs), "theirs\n");
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{u"a.mkv"_s}) << "the part is removed";
    EXPECT_EQ(FilesIn(QStringLiteral("tmp")), QStringList());
}

TEST_F(EncodeScriptRun, EncodesAudioAloneInOnePassWhereThePlanHasNoVideo)
{
    PlanRequest request = RequestFor({Source(QStringLiteral("radio.ts"))}, Container::Mp4);
    request.sources[0].hasVideo = false;
    const ScriptRun run = Run(EncodeScript(request, PlanFor(request, 0, 128)));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.calls.size(), 1);
    EXPECT_EQ(ArgumentsAfter(run.calls[0], "-map"), QByteArrayList{"0:a:0?"});
    EXPECT_TRUE(HasInOrder(run.calls[0], {"-c:a", "aac", "-b:a", "128000", "-f", "mp4", "-y", "./.radio.mp4.part"}));
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{u"radio.mp4"_s});
    EXPECT_FALSE(run.calls[0].contains("-pass"));
}

// A picture of unknown size is taken as 1080 lines and scaled into 16:9 whatever its shape.
constexpr const char *UnknownPictureInto1080p = "scale=w='if(gt(dar,1.77777778),1920,2*trunc(1920*dar/1.77777778/2))':"
                                                "h='if(gt(dar,1.77777778),2*trunc(1080*1.77777778/dar/2),1080)',"
                                                "pad=1920:1080:(ow-iw)/2:(oh-ih)/2,setsar=1/1,fps=24000/1001";

struct TargetCase {
    std::string name;
    Container container;
    std::optional<VideoDiscFormat> limits;
    double frameRate;
    // Looked for as one unbroken run, so a case may give just the part that sets it apart, such as
    // the DVD's -target.
    QByteArrayList options; // in both passes, one after the other
    // Compared exactly with all that stands between the pass log and -y. Empty for DVD-Video,
    // where ffmpeg's -target chooses the format itself.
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
    EXPECT_EQ(second.mid(pass + 4), c.muxing + (Call{"-y", PartOf(c.output)}));
    EXPECT_TRUE(HasInOrder(first, c.options)) << first.join(' ').toStdString();
    EXPECT_EQ(ArgumentsAfter(first, "-map"), (QByteArrayList{"0:v:0", "0:a:0?", "0:a:1?"}));
}

INSTANTIATE_TEST_SUITE_P(
    EncodeScript, EncodeTarget,
    ::testing::Values(
        // The DVD's largest rate of video and audio together, less the program stream's packs (6 % at the peaks),
        // leaves 10080 / 1.06 - 2 × 192 kbit/s for the video's peaks.
        TargetCase{"DvdVideoPal",
                   Container::Ps,
                   Dvd,
                   25,
                   {"-vf",        "fps=25,scale=720:576,pad=720:576:-1:-1,setdar=16/9",
                    "-target",    "pal-dvd",
                    "-b:v",       "4000500",
                    "-maxrate:v", "9125433",
                    "-map",       "0:a:0?",
                    "-map",       "0:a:1?",
                    "-c:a",       "ac3",
                    "-ar",        "48000",
                    "-b:a",       "192000",
                    "-fps_mode",  "cfr"},
                   {},
                   "./film.mpg"},
        TargetCase{"DvdVideoPal50", Container::Ps, Dvd, 50, {"-target", "pal-dvd"}, {}, "./film.mpg"},
        TargetCase{"DvdVideoNtsc", Container::Ps, Dvd, 29.97, {"-target", "ntsc-dvd"}, {}, "./film.mpg"},
        TargetCase{"DvdVideoFilm", Container::Ps, Dvd, 23.976, {"-target", "ntsc-dvd"}, {}, "./film.mpg"},
        TargetCase{"Bluray",
                   Container::M2ts,
                   Bluray,
                   23.976,
                   {"-c:v",         "libx264",
                    "-preset",      "medium",
                    "-pix_fmt",     "yuv420p",
                    "-b:v",         "4000500",
                    "-vf",          UnknownPictureInto1080p,
                    "-profile:v",   "high",
                    "-level",       "4.1",
                    "-maxrate",     "40000000",
                    "-bufsize",     "30000k",
                    "-g",           "24",
                    "-bf",          "3",
                    "-slices",      "4",
                    "-x264-params", "bluray-compat=1",
                    "-map",         "0:a:0?",
                    "-map",         "0:a:1?",
                    "-c:a",         "ac3",
                    "-ar",          "48000",
                    "-b:a",         "192000",
                    "-fps_mode",    "cfr"},
                   {"-f", "mpegts", "-mpegts_m2ts_mode", "1"},
                   "./film.m2ts"},
        TargetCase{"BlurayAt50",
                   Container::M2ts,
                   Bluray,
                   50,
                   // woven into 1080i25 from two frames each
                   {"-g", "25", "-bf", "3", "-slices", "4", "-x264-params", "bluray-compat=1:tff=1", "-flags",
                    "+ildct+ilme", "-top", "1"},
                   {"-f", "mpegts", "-mpegts_m2ts_mode", "1"},
                   "./film.m2ts"},
        // progressive frames flagged as 1080i25's fields
        TargetCase{"BlurayAt25Flagged",
                   Container::M2ts,
                   Bluray,
                   25,
                   {"-g", "25", "-bf", "3", "-slices", "4", "-x264-params",
                    "bluray-compat=1:tff=1:fake-interlaced=1:pic-struct=1", "-map", "0:a:0?"},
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
    // For all of the streams together, not for each.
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
        // indexOf gives -1 for what isn't there, so the larger value is the one that was found.
        // The 1 is taken off to start at the -map before "0:a:0?". With neither in the call the
        // result is -1 and the ASSERT fails.
        const qsizetype from = std::max(call.indexOf("-an"), call.indexOf("0:a:0?") - 1);
        ASSERT_GT(from, 0);
        EXPECT_EQ(call.mid(from, c.audio.size()), c.audio);
        // Whatever follows the expected options must be -fps_mode, so a further stream or option
        // can't slip by unseen.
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

TEST_F(EncodeScriptRun, CopiesWhatThePlanCopiesInOneRunOfItsStreamsAsTheyAre)
{
    PlanRequest request = RequestFor({Source(QStringLiteral("camera.mp4"))});
    request.sources[0].videoKbps = 1000;
    request.sources[0].videoCodec = u"AVC"_s;
    request.sources[0].audioCodecs = {u"AAC"_s};
    Plan plan = PlanFor(request);
    plan.encodes[0].copy = true;
    const ScriptRun run = Run(EncodeScript(request, plan));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.calls.size(), 1);
    EXPECT_EQ(run.calls[0].mid(run.calls[0].indexOf("-map")),
              (Call{"-map", "0:v:0?", "-map", "0:a?", "-c", "copy", "-f", "matroska", "-y", "./.camera.mkv.part"}));
    EXPECT_EQ(FilesIn(QStringLiteral("run")), QStringList{u"camera.mkv"_s});
}

// How the fake's encoder answers one recording (FakeFfmpeg's table).
struct FakeEncode {
    double factor = 1;     // what its video reaches per kbit/s asked, or a copy of its own rate
    double mostKbps = 1e9; // what its video reaches at most
    double audio = 1;      // what its other streams take of what the model counts
    double leastBytes = 0; // what its output takes at least
    double pull = 0;       // what its video reaches per kbit/s its first pass was asked
};

struct SetRecording {
    PlanSource source; // its file a name in the sources' folder
    FakeEncode encoder = {};
};

namespace {

SetRecording Clip(const char *file, int width, int height, double fps, FakeEncode encoder = {}, double seconds = 30)
{
    return {{QString::fromLatin1(file), seconds, width, height, fps, 128}, encoder};
}

SetRecording Radio(const char *file, FakeEncode encoder = {})
{
    PlanSource source{QString::fromLatin1(file), 30, {}, {}, {}, 128};
    source.hasVideo = false;
    return {source, encoder};
}

// H.264 and AAC at a rate of its own that the plan holds it at, and copies.
SetRecording Camera(const char *file, double videoKbps, FakeEncode encoder = {}, double seconds = 30)
{
    SetRecording recording = Clip(file, 720, 480, 29.97, encoder, seconds);
    recording.source.videoKbps = videoKbps;
    recording.source.videoCodec = u"AVC"_s;
    recording.source.audioCodecs = {u"AAC"_s};
    return recording;
}

const FakeEncode Over18{1.18}, Under9{0.91}, Static{0.08}, Noise{0.6, 1e9, 1, 0, 0.5};

} // namespace

struct SetCase {
    std::string name;
    QList<SetRecording> recordings;
    qint64 capacity;
    int mostRunsIntoAnOutput; // the set's, redone ones too
    // an output there already: its recording's index, its bytes as a share of the capacity
    std::optional<std::pair<qsizetype, double>> there = {};
    const char *says = ""; // what the script says on the way
};

class EncodeScriptSet : public EncodeScriptRun, public ::testing::WithParamInterface<SetCase> {
protected:
    // Plans the set, writes the fake's encoder, an output there already, and runs the script.
    void SetUp() override
    {
        EncodeScriptRun::SetUp();
        const SetCase &c = GetParam();
        for (const SetRecording &recording : c.recordings) {
            request_.sources << recording.source;
            request_.sources.last().file = Source(recording.source.file);
        }
        request_.capacityBytes = c.capacity;
        const QList<RecordingModel> models = ModelsOf(request_);
        QFile encoder(Path(u"encoder"_s));
        ASSERT_TRUE(encoder.open(QIODevice::WriteOnly));
        for (qsizetype i = 0; i < models.size(); ++i) {
            const FakeEncode &fake = c.recordings[i].encoder;
            encoder.write(QStringList{c.recordings[i].source.file, QString::number(models[i].fixedBytes, 'g', 17),
                                      QString::number(models[i].bytesPerKbps, 'g', 17), QString::number(fake.factor),
                                      QString::number(fake.mostKbps),
                                      QString::number(c.recordings[i].source.videoKbps.value_or(0)),
                                      QString::number(fake.audio), QString::number(fake.leastBytes, 'f', 0),
                                      QString::number(fake.pull)}
                              .join(u' ')
                              .toUtf8() +
                          '\n');
        }
        encoder.close();
        outputs_ = OutputNames(request_.sources, request_.container, RunFolder());
        if (c.there) {
            QFile there(QDir(RunFolder()).filePath(outputs_[c.there->first]));
            ASSERT_TRUE(there.open(QIODevice::WriteOnly));
            thereBytes_ = std::llround(c.there->second * double(c.capacity));
            ASSERT_TRUE(there.resize(thereBytes_));
        }
        const CurrentFolder here(RunFolder());
        plan_ = FitPlan(request_);
        models_ = models;
        run_ = Run(EncodeScript(request_, plan_), {{"FAKE_FFMPEG_ENCODER", Path(u"encoder"_s)}});
    }

    // The recordings the plan gives the same bits per pixel and whose outputs the encoder can bring to any rate end
    // at the same, within what the outputs' tolerances leave; not one at what the encoder first missed by.
    void ExpectTheSameQuality() const
    {
        QList<double> bitsPerPixel;
        for (qsizetype i = 0; i < request_.sources.size(); ++i) {
            const FakeEncode &fake = GetParam().recordings[i].encoder;
            const bool there = GetParam().there && GetParam().there->first == i;
            if (there || plan_.encodes[i].held != Held::No || !request_.sources[i].hasVideo || fake.mostKbps < 1e9 ||
                fake.factor < EncodeLoop::FarShort)
                continue;
            const auto bytes = double(QFileInfo(QDir(RunFolder()).filePath(outputs_[i])).size());
            const double videoKbps = (bytes - models_[i].fixedBytes * fake.audio) / models_[i].bytesPerKbps;
            bitsPerPixel << videoKbps * 1000 / *request_.sources[i].PixelsPerSecond();
        }
        const auto [least, most] = std::ranges::minmax(bitsPerPixel);
        EXPECT_LE(most / least, 1.03) << "from " << least << " to " << most;
    }

    double TargetBytes() const { return double(request_.capacityBytes) * (1 - request_.marginPercent / 100); }

    qint64 TotalBytes() const
    {
        qint64 total = 0;
        for (const QString &output : outputs_)
            total += QFileInfo(QDir(RunFolder()).filePath(output)).size();
        return total;
    }

    // Every output there under its name and nothing else: no part of one, no pass log.
    void ExpectTheOutputsAlone() const
    {
        QStringList outputs = outputs_;
        outputs.sort();
        EXPECT_EQ(FilesIn(u"run"_s), outputs);
        EXPECT_EQ(FilesIn(u"tmp"_s), QStringList());
    }

    int RunsIntoAnOutput() const
    {
        return int(std::ranges::count_if(run_.calls, [](const Call &call) { return call.last() != "-"; }));
    }

    // The script's figures: MB with three decimals, an amount over rounded up to the kB.
    static std::string Mb(double bytes, bool up = false)
    {
        return QString::number((up ? std::ceil(bytes / 1000) : bytes / 1000) / 1000, 'f', 3).toStdString();
    }

    PlanRequest request_ = RequestFor({});
    Plan plan_;
    QList<RecordingModel> models_;
    QStringList outputs_;
    qint64 thereBytes_ = 0;
    ScriptRun run_;
};

class SetThatFits : public EncodeScriptSet {};

// The outputs fill at least 99 % of the capacity less the margin and never pass it, however the encoder misses, at
// the same quality, and the script says what they take of the capacity; an output there already counts at its bytes
// and is left as it was.
TEST_P(SetThatFits, FillsTheRoomAndNeverPassesIt)
{
    EXPECT_EQ(run_.status, 0) << run_.err.toStdString();
    const auto total = double(TotalBytes());
    EXPECT_LE(total, TargetBytes());
    EXPECT_GE(total, EncodeLoop::LeastFill * TargetBytes()) << total / TargetBytes();
    ExpectTheOutputsAlone();
    ExpectTheSameQuality();
    EXPECT_LE(RunsIntoAnOutput(), GetParam().mostRunsIntoAnOutput) << run_.err.toStdString();
    EXPECT_THAT(run_.err.toStdString(), ::testing::HasSubstr(GetParam().says));
    EXPECT_THAT(run_.out.toStdString(),
                ::testing::HasSubstr(Mb(total) + " MB、容量 " + Mb(double(request_.capacityBytes)) + " MB"));
    if (const auto &there = GetParam().there) {
        EXPECT_EQ(QFileInfo(QDir(RunFolder()).filePath(outputs_[there->first])).size(), thereBytes_);
        for (const Call &call : run_.calls)
            EXPECT_NE(ArgumentsAfter(call, "-i"), QByteArrayList{Utf8(request_.sources[there->first].file)});
    }
}

INSTANTIATE_TEST_SUITE_P(
    EncodeScript, SetThatFits,
    ::testing::Values(
        SetCase{"AnEncoderThatMisses18And9PerCent",
                {Clip("sports.ts", 1280, 720, 59.94, Over18), Clip("news.ts", 1920, 1080, 29.97, Under9),
                 Clip("concert.ts", 720, 480, 29.97, Over18), Clip("talk.ts", 1280, 720, 29.97, Under9)},
                50'000'000,
                8},
        // whatever it is asked, no more than 1500 kbit/s: kept, and the others take the rest
        SetCase{"OneThatCannotPassARate",
                {Clip("capped.ts", 1280, 720, 29.97, {1, 1500}), Clip("sports.ts", 1280, 720, 59.94, Over18),
                 Clip("news.ts", 1920, 1080, 29.97, Under9)},
                50'000'000,
                6},
        SetCase{"AStaticPicture",
                {Clip("slides.ts", 1280, 720, 29.97, Static), Clip("sports.ts", 1280, 720, 59.94, Over18),
                 Clip("news.ts", 1920, 1080, 29.97, Under9)},
                50'000'000,
                5},
        // x264's second pass on a picture of noise: asked 10 % less than its first pass, it gives 6 % less
        SetCase{"AnEncoderThatAnswersAShareOfTheChange",
                {Clip("noise-a.ts", 1280, 720, 59.94, Noise), Clip("noise-b.ts", 1280, 720, 29.97, Noise),
                 Clip("noise-c.ts", 1920, 1080, 29.97, Noise)},
                50'000'000,
                9},
        // the copy's file 2 % more than its model, the radio's 5 %
        SetCase{"ACopyAndAudioAloneBesideEncodes",
                {Camera("camera.mp4", 800, {1.02}), Radio("radio.ts", {1, 1e9, 1.05}),
                 Clip("sports.ts", 1280, 720, 59.94, Over18), Clip("news.ts", 1920, 1080, 29.97, Under9)},
                50'000'000,
                6},
        SetCase{"AnOutputThereAlready",
                {Clip("sports.ts", 1280, 720, 59.94, Over18), Clip("news.ts", 1920, 1080, 29.97, Under9),
                 Clip("talk.ts", 1280, 720, 29.97, Over18)},
                50'000'000,
                4,
                std::pair<qsizetype, double>{1, 0.3}},
        // the last, aimed half its tolerance below its plan, comes out within its tolerance above it: past the room
        SetCase{"TheLastPastTheRoomWithinItsTolerance",
                {Clip("news.ts", 1280, 720, 29.97), Clip("talk.ts", 720, 480, 29.97),
                 Clip("sports.ts", 1920, 1080, 29.97, {1.009})},
                50'000'000,
                4,
                {},
                "3/3: 出力 "},
        // ten minutes held at their own rate beside a short clip; the copy's file 5 % more than its model leaves the
        // clip less than its floor
        SetCase{"ACopyThatLeavesTheOthersTooLittle",
                {Camera("camera.mp4", 4000, {1.05}, 600), Clip("news.ts", 720, 480, 29.97, {}, 15)},
                325'000'000,
                5,
                {},
                "コピーした"}),
    CaseName());

class SetThatCannotFit : public EncodeScriptSet {};

// Where what the outputs take passes the capacity, the script says by how much and fails, the outputs made.
TEST_P(SetThatCannotFit, SaysByHowMuchTheOutputsPassTheRoom)
{
    EXPECT_EQ(run_.status, 3) << run_.err.toStdString();
    const auto total = double(TotalBytes());
    const auto capacity = double(request_.capacityBytes);
    EXPECT_GT(total, capacity);
    EXPECT_THAT(run_.err.toStdString(), ::testing::HasSubstr("出力の合計 " + Mb(total) + " MB が容量 " + Mb(capacity) +
                                                             " MB を " + Mb(total - capacity, true) + " MB 超えます"));
    EXPECT_EQ(run_.out, QByteArray());
    ExpectTheOutputsAlone();
    EXPECT_LE(RunsIntoAnOutput(), GetParam().mostRunsIntoAnOutput) << run_.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EncodeScript, SetThatCannotFit,
    ::testing::Values(SetCase{"AnOutputThereLargerThanTheRoom",
                              {Clip("sports.ts", 1280, 720, 59.94), Clip("news.ts", 1920, 1080, 29.97),
                               Clip("talk.ts", 1280, 720, 29.97)},
                              50'000'000,
                              2,
                              std::pair<qsizetype, double>{0, 1.01}},
                      // asked ever less, it gives no less: redone a few times, then kept
                      SetCase{"AnEncoderThatGivesNoLess",
                              {Clip("stubborn.ts", 1280, 720, 59.94, {1, 1e9, 1, 60'000'000}),
                               Clip("news.ts", 1920, 1080, 29.97), Clip("talk.ts", 1280, 720, 29.97)},
                              50'000'000,
                              EncodeLoop::MaxRedosToFit + 3}),
    CaseName());

class WriteScript : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // Not all ASCII, so the comparison also shows that the file is written as UTF-8.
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
