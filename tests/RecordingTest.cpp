// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Reading a recording: the checked-in recordings and files that are none (made by scripts/make-test-recordings),
// the window filled from a file or a drop with the packaging of what it opened, the window while a set is read,
// and the media presets.
#include "Calculation.h"
#include "MainWindowFixture.h"
#include "MediaPresets.h"
#include "RecordingReader.h"
#include "RecordingSet.h"
#include "TestRecordings.h"
#include "TimePicker.h"

#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

std::optional<double> None()
{
    return std::nullopt;
}

} // namespace

// What the streams hold, measured from their packets (the sizes summed over the time they span): the transport
// stream's video 1046.5 kbit/s, its audio tracks exactly 192 and 128; the MP4's and Matroska file's video
// 550.0, their audio 126.1. MediaInfo counts a transport stream's video with its packet headers.
struct FileCase {
    std::string name;
    const char *file;
    qint64 bytes;
    double seconds;
    std::optional<double> videoKbps, audioKbps;
};

class CheckedInRecording : public ::testing::TestWithParam<FileCase> {};

TEST_P(CheckedInRecording, GivesWhatItsStreamsHold)
{
    const FileCase &c = GetParam();
    const Recording r = ReadRecording(RecordingFile(c.file));
    ASSERT_EQ(r.problem, QString());
    EXPECT_EQ(r.sizeMBytes, static_cast<double>(c.bytes) / 1e6);
    ASSERT_TRUE(r.seconds);
    EXPECT_NEAR(*r.seconds, c.seconds, 0.1);
    const auto near = [](const std::optional<double> &actual, const std::optional<double> &held) {
        return actual.has_value() == held.has_value() &&
               (!held || *actual == *held || std::fabs(*actual / *held - 1) < 0.03);
    };
    EXPECT_PRED2(near, r.videoKbps, c.videoKbps);
    EXPECT_PRED2(near, r.audioKbps, c.audioKbps);
}

INSTANTIATE_TEST_SUITE_P(
    Recording, CheckedInRecording,
    ::testing::Values(FileCase{"TransportStreamWithTwoAudioTracks", "two-audio.ts", 728500, 4.0, 1046.5, 320.0},
                      FileCase{"Mp4", "clip.mp4", 342025, 4.0, 550.0, 126.1},
                      FileCase{"MatroskaMeasuredFromTheStreams", "clip.mkv", 341338, 4.0, 550.0, 126.1},
                      FileCase{"AudioAlone", "audio-only.ts", 77832, 4.0, 0.0, 128.0},
                      FileCase{"VideoTrackWithoutFrames", "empty-video.mkv", 65983, 4.0, None(), 128.0}),
    CaseName());

// Each stream's codec as MediaInfo names it, which tells whether the streams go into another container as they are.
struct CodecCase {
    std::string name;
    const char *file;
    const char *video;
    QStringList audio;
};

class RecordingCodecs : public ::testing::TestWithParam<CodecCase> {};

TEST_P(RecordingCodecs, AreNamedForEachStream)
{
    const CodecCase &c = GetParam();
    const Recording r = ReadRecording(RecordingFile(c.file));
    ASSERT_EQ(r.problem, QString());
    EXPECT_EQ(r.videoCodec, QString::fromLatin1(c.video));
    EXPECT_EQ(r.audioCodecs, c.audio);
}

INSTANTIATE_TEST_SUITE_P(
    Recording, RecordingCodecs,
    ::testing::Values(
        CodecCase{"Mpeg2WithTwoMp2Tracks", "two-audio.ts", "MPEG Video", {u"MPEG Audio"_s, u"MPEG Audio"_s}},
        CodecCase{"H264AndAacInMp4", "clip.mp4", "AVC", {u"AAC"_s}},
        CodecCase{"H264AndAacInMatroska", "clip.mkv", "AVC", {u"AAC"_s}},
        CodecCase{"H264AndAacInATransportStream", "containers/low.ts", "AVC", {u"AAC"_s}},
        CodecCase{"Mpeg2AndAc3InAProgramStream", "containers/low.vob", "MPEG Video", {u"AC-3"_s}},
        CodecCase{"AacAlone", "containers/radio.mkv", "", {u"AAC"_s}},
        CodecCase{"VideoAlone", "containers/video.m2ts", "AVC", {}},
        CodecCase{"AVideoTrackWithoutFrames", "empty-video.mkv", "MPEG Video", {u"MPEG Audio"_s}}),
    CaseName());

TEST(Recording, GivesThePictureAndFrameRateOfItsVideo)
{
    for (const char *file : {"two-audio.ts", "clip.mp4", "clip.mkv"}) {
        const Recording r = ReadRecording(RecordingFile(file));
        EXPECT_EQ(r.width, 320) << file;
        EXPECT_EQ(r.height, 240) << file;
        EXPECT_EQ(r.frameRate, 25) << file;
    }
    const Recording radio = ReadRecording(RecordingFile("audio-only.ts"));
    EXPECT_EQ(radio.width, std::nullopt);
    EXPECT_EQ(radio.frameRate, std::nullopt);
}

struct NotARecordingCase {
    std::string name;
    const char *file;
};

class NotARecording : public ::testing::TestWithParam<NotARecordingCase> {};

TEST_P(NotARecording, IsRefusedWithItsReason)
{
    const Recording r = ReadRecording(RecordingFile(GetParam().file));
    EXPECT_THAT(r.problem, ::testing::Not(QString()));
}

INSTANTIATE_TEST_SUITE_P(Recording, NotARecording,
                         ::testing::Values(NotARecordingCase{"CutOff", "cut-off.mp4"},
                                           NotARecordingCase{"FirstFourKilobytesOfATransportStream", "fragment.ts"},
                                           NotARecordingCase{"Empty", "empty.ts"},
                                           NotARecordingCase{"Text", "text.mp4"},
                                           NotARecordingCase{"Picture", "picture.png"},
                                           NotARecordingCase{"Missing", "no-such-file.ts"}),
                         CaseName());

class OddRecordingPath : public ::testing::TestWithParam<OddFileCase> {};

// A FIFO with no writer would block a reader for ever, /dev/zero never ends: both are refused before any read.
TEST_P(OddRecordingPath, IsRefusedAtOnce)
{
    const TempFolder folder;
    const QString path = folder.Path(QStringLiteral("odd.ts"));
    MakeOddFile(GetParam().kind, path);
    EXPECT_THAT(ReadRecording(path).problem, ::testing::Not(QString()));
}

INSTANTIATE_TEST_SUITE_P(Recording, OddRecordingPath, ::testing::ValuesIn(OddFiles), CaseName());

namespace {

struct Fields {
    QString mem, rateV, rateA, time;
    bool operator==(const Fields &) const = default;
};

void PrintTo(const Fields &f, std::ostream *os)
{
    *os << f.mem.toStdString() << " | " << f.rateV.toStdString() << " | " << f.rateA.toStdString() << " | "
        << f.time.toStdString();
}

Fields FieldsOf(const TfrmMain &w)
{
    return {w.nvaMem->text(), w.nvaRateV->text(), w.nvaRateA->text(), w.dtpRecTime->text()};
}

constexpr int ReadingTimeoutMs = ShownWindow::ReadingTimeoutMs;

// A drag of files onto the window where nothing but the window takes drops.
class Drag {
public:
    explicit Drag(const QList<QUrl> &urls) { FData.setUrls(urls); }

    // Whether the window takes the drag entering, and then the drop.
    bool Enter(TfrmMain *window) { return Sent<QDragEnterEvent>(window); }
    bool Drop(TfrmMain *window) { return Sent<QDropEvent>(window); }

private:
    template <class Event>
    bool Sent(TfrmMain *window)
    {
        Event event(QPoint(10, 200), Qt::CopyAction, &FData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
        return event.isAccepted();
    }

    QMimeData FData;
};

// Drops the files onto the window and waits until the window is done with what it took.
void Drop(TfrmMain *window, const QList<QUrl> &urls)
{
    QSignalSpy loaded(window, &TfrmMain::recordingsLoaded);
    Drag drag(urls);
    if (drag.Enter(window) && drag.Drop(window)) {
        EXPECT_TRUE(loaded.wait(ReadingTimeoutMs));
    }
}

} // namespace

TEST(RecordingInTheWindow, FillsAllFourFieldsAndKeepsTheChoiceWithoutSaving)
{
    ShownWindow w;
    w->rabRateV->setChecked(true);
    w.Load({RecordingFile("two-audio.ts")});
    EXPECT_EQ(FieldsOf(*w.window), (Fields{QStringLiteral("0.7"), QStringLiteral("1,059"), QStringLiteral("320"),
                                           QStringLiteral("0:00:04")}));
    EXPECT_DOUBLE_EQ(static_cast<double>(w->nvaMem->Value()), 0.7285); // the field keeps more than it shows
    EXPECT_TRUE(w->rabRateV->isChecked());
    EXPECT_TRUE(w.dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(w.iniPath));
    // the container becomes the file's, with the file's own overhead
    EXPECT_EQ(w->CurrentPackaging().container, Container::Ts);
    ASSERT_TRUE(w->CurrentPackaging().measuredOverhead);
    EXPECT_NEAR(*w->CurrentPackaging().measuredOverhead, 0.7285e6 / ((1059.0 + 320) * 125 * 4), 1e-4);
}

TEST(RecordingInTheWindow, ADroppedFileFillsTheWindow)
{
    ShownWindow w;
    Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile("clip.mkv"))});
    EXPECT_EQ(FieldsOf(*w.window),
              (Fields{QStringLiteral("0.3"), QStringLiteral("550"), QStringLiteral("126"), QStringLiteral("0:00:04")}));
    EXPECT_FALSE(QFile::exists(w.iniPath));
}

TEST(RecordingInTheWindow, RemoteFilesAreNotTaken)
{
    ShownWindow w;
    const Fields before = FieldsOf(*w.window);
    Drop(w.window.get(),
         {QUrl::fromLocalFile(RecordingFile("clip.mkv")), QUrl(QStringLiteral("https://example.org/a.ts"))});
    Drop(w.window.get(), {QUrl(QStringLiteral("https://example.org/clip.mkv"))});
    EXPECT_EQ(FieldsOf(*w.window), before);
    EXPECT_TRUE(w.dialogs.errors.empty());
}

// Three recordings dropped together: sizes and durations add, each rate is the mean weighted by duration, and the
// title says how many there are. Their own overhead then stands for the container, so 計算 gives their size back.
TEST(RecordingInTheWindow, SeveralDroppedFilesAreOneSet)
{
    ShownWindow w;
    Drop(w.window.get(),
         {QUrl::fromLocalFile(RecordingFile("two-audio.ts")), QUrl::fromLocalFile(RecordingFile("clip.mkv")),
          QUrl::fromLocalFile(RecordingFile("clip.mp4"))});
    EXPECT_TRUE(w.dialogs.errors.empty());
    EXPECT_DOUBLE_EQ(static_cast<double>(w->nvaMem->Value()), 0.7285 + 0.341338 + 0.342025);
    EXPECT_EQ(w->dtpRecTime->text(), QStringLiteral("0:00:12"));
    const QList<Recording> each{ReadRecording(RecordingFile("two-audio.ts")), ReadRecording(RecordingFile("clip.mkv")),
                                ReadRecording(RecordingFile("clip.mp4"))};
    double videoBits = 0;
    for (const Recording &r : each)
        videoBits += *r.videoKbps * *r.seconds;
    EXPECT_NEAR(static_cast<double>(w->nvaRateV->Value()), videoBits / 12, 1e-9);
    EXPECT_THAT(w->windowTitle().toStdString(), ::testing::HasSubstr("3 件の録画から"));
    ASSERT_TRUE(w->CurrentPackaging().measuredOverhead);

    const long double size = w->nvaMem->Value();
    w->nvaMem->SetValue(0);
    w->rabMem->setChecked(true);
    w.ClickCalculate();
    EXPECT_NEAR(static_cast<double>(w->nvaMem->Value()), static_cast<double>(size), 0.005 * static_cast<double>(size));
}

TEST(RecordingInTheWindow, ASetWithAFileThatIsNoRecordingNamesItAndChangesNothing)
{
    ShownWindow w;
    const Fields before = FieldsOf(*w.window);
    Drop(w.window.get(),
         {QUrl::fromLocalFile(RecordingFile("clip.mkv")), QUrl::fromLocalFile(RecordingFile("text.mp4"))});
    EXPECT_EQ(FieldsOf(*w.window), before);
    ASSERT_EQ(w.dialogs.errors.size(), 1u);
    EXPECT_THAT(w.dialogs.errors[0].text.toStdString(), ::testing::HasSubstr("text.mp4"));
    EXPECT_THAT(w.dialogs.errors[0].text.toStdString(), ::testing::Not(::testing::HasSubstr("clip.mkv")));
    EXPECT_FALSE(w->CurrentPackaging().measuredOverhead);
}

TEST(RecordingInTheWindow, AValueThatCannotBeReadStaysAndOneBoxSaysWhich)
{
    ShownWindow w;
    w.Load({RecordingFile("empty-video.mkv")});
    EXPECT_EQ(FieldsOf(*w.window), (Fields{QStringLiteral("0.1"), QStringLiteral("1,000"), QStringLiteral("128"),
                                           QStringLiteral("0:00:04")}));
    EXPECT_THAT(w.dialogs.messages,
                ::testing::ElementsAre(QDir::toNativeSeparators(RecordingFile("empty-video.mkv")) +
                                       QStringLiteral(" から次の値を読めませんでした：ビデオビットレート")));
}

// A radio recording has no video: its rate is 0, and nothing is missing.
TEST(RecordingInTheWindow, AudioAloneSetsTheVideoRateToNothing)
{
    ShownWindow w;
    w.Load({RecordingFile("audio-only.ts")});
    EXPECT_EQ(w->nvaRateV->Value(), 0);
    EXPECT_EQ(w->nvaRateA->text(), QStringLiteral("128"));
    EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST(RecordingInTheWindow, AFileThatIsNoRecordingShowsOneBoxNamingItAndChangesNothing)
{
    for (const char *name : {"text.mp4", "cut-off.mp4", "fragment.ts", "empty.ts"}) {
        ShownWindow w;
        const Fields before = FieldsOf(*w.window);
        Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile(name))});
        EXPECT_EQ(FieldsOf(*w.window), before) << name;
        ASSERT_EQ(w.dialogs.errors.size(), 1u) << name;
        EXPECT_TRUE(w.dialogs.errors[0].text.startsWith(QDir::toNativeSeparators(RecordingFile(name)) +
                                                        QStringLiteral(" から録画の値を読めません：")))
            << w.dialogs.errors[0].text.toStdString();
        EXPECT_TRUE(w.dialogs.messages.empty());
    }
}

// After a transport stream was opened and computed with, another recording's packaging replaces all of the
// stream's: its container, its frame rate and its own measured overhead, or none where it cannot be measured (the
// Matroska file whose video track holds no frames), so that 計算 no longer uses the stream's.
struct NextRecordingCase {
    std::string name;
    const char *file;
    Container container;
    bool measured;
    const char *line; // the window's line for it
};

class AfterATransportStream : public ::testing::TestWithParam<NextRecordingCase> {};

TEST_P(AfterATransportStream, ARecordingOpenedTakesItsOwnPackaging)
{
    const NextRecordingCase &c = GetParam();
    const Recording stream = ReadRecording(RecordingFile("two-audio.ts"));
    const Recording next = ReadRecording(RecordingFile(c.file));
    ASSERT_EQ(next.Overhead().has_value(), c.measured) << "what MediaInfo gives for the fixture";
    ShownWindow w;
    w->rabMem->setChecked(true);
    w.Load({RecordingFile("two-audio.ts")});
    EXPECT_EQ(w->lblPackaging->text(), QStringLiteral("コンテナ：MPEG-TS、実測 ×1.057（two-audio.ts）"));
    w.ClickCalculate();
    EXPECT_THAT(ReadBytes(w.iniPath).toStdString(),
                ::testing::EndsWith("\r\nContainer=measured\r\nFrameRate=25\r\nOverhead=" +
                                    QString::number(*stream.Overhead(), 'g', 15).toStdString() + "\r\n"));

    w.Load({RecordingFile(c.file)});
    const Packaging &p = w->CurrentPackaging();
    EXPECT_EQ(p.container, c.container);
    EXPECT_EQ(p.frameRate, 25);
    EXPECT_EQ(p.measuredOverhead, next.Overhead());
    EXPECT_EQ(w->lblPackaging->text(), QString::fromUtf8(c.line));
    const auto capacity = [&](const Packaging &packaging) {
        return Calculate(Quantity::Capacity, 0, w->nvaRateV->Value(), w->nvaRateA->Value(), w->dtpRecTime->Time(),
                         packaging);
    };
    w.ClickCalculate();
    EXPECT_EQ(w->nvaMem->Value(), capacity(next.OwnPackaging()));
    EXPECT_NE(w->nvaMem->Value(), capacity(stream.OwnPackaging()));

    // what the settings keep of it, and a restart takes back
    const QByteArray ini = ReadBytes(w.iniPath);
    const std::string container = c.measured ? "measured" : ContainerName(c.container).toStdString();
    EXPECT_THAT(ini.toStdString(), ::testing::HasSubstr("\r\nContainer=" + container + "\r\nFrameRate=25\r\n"));
    ShownWindow again(ini);
    EXPECT_EQ(again->CurrentPackaging().container, c.measured ? Container::AsDesigned : c.container);
    EXPECT_EQ(again->CurrentPackaging().frameRate, 25);
    ASSERT_EQ(again->CurrentPackaging().measuredOverhead.has_value(), c.measured);
    if (c.measured) {
        EXPECT_NEAR(*again->CurrentPackaging().measuredOverhead, *next.Overhead(), 1e-12); // kept to 15 digits
    }
}

INSTANTIATE_TEST_SUITE_P(RecordingInTheWindow, AfterATransportStream,
                         ::testing::Values(NextRecordingCase{"MatroskaWithoutAMeasurement", "empty-video.mkv",
                                                             Container::Mkv, false, "コンテナ：Matroska (MKV)、25 fps"},
                                           NextRecordingCase{"MeasuredMatroska", "clip.mkv", Container::Mkv, true,
                                                             "コンテナ：Matroska (MKV)、実測 ×1.010（clip.mkv）"},
                                           NextRecordingCase{"MeasuredMp4", "clip.mp4", Container::Mp4, true,
                                                             "コンテナ：MP4、実測 ×1.012（clip.mp4）"}),
                         CaseName());

TEST(RecordingInTheWindow, ASetNamesItsNumberInThePackagingLine)
{
    ShownWindow w;
    w.Load({RecordingFile("clip.mkv"), RecordingFile("clip.mkv")});
    EXPECT_EQ(w->CurrentPackaging().container, Container::Mkv);
    EXPECT_THAT(w->lblPackaging->text().toStdString(), ::testing::EndsWith("（2 件の録画）"));
}

namespace {

// Stands in for ReadRecording while it lives: each read waits until the test lets it go, then reads the file.
class HeldReads {
public:
    HeldReads()
        : FPrevious(SetReadFunction([this](const QString &path) {
            FBegun.fetchAndAddOrdered(1);
            FBegunSignal.release();
            FGate.acquire();
            return ReadRecording(path);
        }))
    {
    }
    // Lets every read go and waits for the reader's threads before the reads' semaphores go.
    ~HeldReads()
    {
        FGate.release(Unlimited);
        ReadingPool()->waitForDone();
        SetReadFunction(FPrevious);
    }
    HeldReads(const HeldReads &) = delete;
    HeldReads &operator=(const HeldReads &) = delete;

    // Waits until `count` reads more than before have begun.
    void AwaitBegun(int count) { FBegunSignal.acquire(count); }
    void Release(int count) { FGate.release(count); }
    int Begun() const { return FBegun.loadAcquire(); }

private:
    // more reads than any test starts
    static constexpr int Unlimited = 1 << 20;
    QAtomicInt FBegun;
    QSemaphore FBegunSignal;
    QSemaphore FGate;
    ReadFunction FPrevious;
};

// More files than the reader reads at once, so that some wait for a thread.
QStringList MoreFilesThanThreads()
{
    return QStringList(ReadingPool()->maxThreadCount() + 2, RecordingFile("two-audio.ts"));
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

QProgressDialog *ShownProgress(TfrmMain *window)
{
    auto *progress = window->findChild<QProgressDialog *>();
    EXPECT_NE(progress, nullptr);
    EXPECT_TRUE(progress && QTest::qWaitFor([&] { return progress->isVisible(); }, ReadingTimeoutMs));
    return progress;
}

} // namespace

// Qt's raster engine paints on the global thread pool: a set read there froze the dialog until the reads were done.
TEST(ReadingInTheWindow, TheProgressDialogPaintsAndCountsWhileTheReadsAreHeld)
{
    HeldReads held;
    ShownWindow w;
    w->LoadRecordings(MoreFilesThanThreads());
    held.AwaitBegun(ReadingPool()->maxThreadCount());
    ASSERT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);

    QProgressDialog *progress = ShownProgress(w.window.get());
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isEnabled());
    const PaintCounter bar(progress->findChild<QProgressBar *>());
    progress->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.count > 0; }, ReadingTimeoutMs));
    held.Release(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->value() == 1; }, ReadingTimeoutMs));
}

// Cancel returns at once, with reads still held; the files begun are read to their end unseen, the others never.
TEST(ReadingInTheWindow, CancelReturnsAtOnceLeavingTheWindowAsItWas)
{
    HeldReads held;
    ShownWindow w;
    const Fields before = FieldsOf(*w.window);
    const QString line = w->lblPackaging->text();
    QSignalSpy loaded(w.window.get(), &TfrmMain::recordingsLoaded);
    w->LoadRecordings(MoreFilesThanThreads());
    held.AwaitBegun(ReadingPool()->maxThreadCount());
    QProgressDialog *progress = ShownProgress(w.window.get());
    ASSERT_NE(progress, nullptr);
    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->cmdCalc);

    held.Release(ReadingPool()->maxThreadCount());
    ReadingPool()->waitForDone();
    QApplication::processEvents();
    EXPECT_EQ(held.Begun(), ReadingPool()->maxThreadCount());
    EXPECT_EQ(FieldsOf(*w.window), before);
    EXPECT_EQ(w->lblPackaging->text(), line);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvane"));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(w.dialogs.errors.empty());
    EXPECT_TRUE(w.dialogs.messages.empty());
}

// So the program ends without reading the files of a set it was closed on.
TEST(ReadingInTheWindow, AWindowClosedWhileReadingLeavesTheFilesNotBegun)
{
    HeldReads held;
    {
        ShownWindow w;
        w->LoadRecordings(MoreFilesThanThreads());
        held.AwaitBegun(ReadingPool()->maxThreadCount());
    }
    held.Release(ReadingPool()->maxThreadCount());
    ReadingPool()->waitForDone();
    EXPECT_EQ(held.Begun(), ReadingPool()->maxThreadCount());
}

TEST(ReadingInTheWindow, TheWindowTakesNeitherCalculationNorAnotherSetWhileReading)
{
    HeldReads held;
    ShownWindow w;
    w->LoadRecordings({RecordingFile("two-audio.ts")});
    held.AwaitBegun(1);
    EXPECT_FALSE(w->isEnabled());
    w.ClickCalculate();
    QTest::keyClick(w->cmdCalc, Qt::Key_Return);
    EXPECT_EQ(w->nvaMem->text(), QString());
    EXPECT_FALSE(QFile::exists(w.iniPath));
    Drag second({QUrl::fromLocalFile(RecordingFile("clip.mkv"))});
    EXPECT_FALSE(second.Enter(w.window.get()));
    EXPECT_FALSE(second.Drop(w.window.get())); // one that entered before the reading began
    w->LoadRecordings({RecordingFile("clip.mkv")});

    QSignalSpy loaded(w.window.get(), &TfrmMain::recordingsLoaded);
    held.Release(1);
    EXPECT_TRUE(loaded.wait(ReadingTimeoutMs));
    EXPECT_EQ(held.Begun(), 1);
    EXPECT_EQ(w->nvaMem->text(), QStringLiteral("0.7"));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->cmdCalc);
    w.ClickCalculate();
    EXPECT_TRUE(QFile::exists(w.iniPath));
}

// Run by CTest with a libmediainfo.so.0 that cannot be loaded first on the library path: reading a file says so in
// one box and changes nothing, and the calculator works on.
TEST(WithoutMediaInfo, ReadingAFileSaysSoAndTheRestWorks)
{
    ShownWindow w;
    const Fields before = FieldsOf(*w.window);
    Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile("two-audio.ts"))});
    EXPECT_EQ(FieldsOf(*w.window), before);
    ASSERT_EQ(w.dialogs.errors.size(), 1u);
    EXPECT_THAT(
        w.dialogs.errors[0].text.toStdString(),
        ::testing::AllOf(::testing::HasSubstr("から録画の値を読めません：MediaInfo ライブラリを読み込めません（"),
                         ::testing::HasSubstr("libmediainfo.so.0: ")));

    w->rabMem->setChecked(true);
    w.ClickCalculate();
    EXPECT_EQ(w.dialogs.errors.size(), 1u);
    EXPECT_NE(w->nvaMem->text(), before.mem);
}

// What a data disc of Media.h's table leaves for one file once its file system has taken its share, rounded down to
// the field's tenth of an MByte.
TEST(MediaPresets, SetTheCapacityToWhatADataDiscHoldsThroughItsValue)
{
    ShownWindow w;
    QMenu menu;
    const QMenu *media = AddMediaPresets(&menu, w->nvaMem);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.actions()[0]->isSeparator());
    EXPECT_EQ(menu.actions()[1]->menu(), media);
    EXPECT_EQ(media->title(), QStringLiteral("メディアの記憶容量"));
    const struct {
        const char *text;
        long double value;
        const char *shown;
    } presets[] = {
        {"CD-R（736.4 MBytes）", 736.4L, "736.4"},
        {"DVD 4.7 GB（4699.5 MBytes）", 4699.5L, "4,699.5"},
        {"DVD DL 8.5 GB（8542.7 MBytes）", 8542.7L, "8,542.7"},
        {"BD 25 GB（25024.9 MBytes）", 25024.9L, "25,024.9"},
        {"BD DL 50 GB（50050.2 MBytes）", 50050.2L, "50,050.2"},
        {"BD XL 100 GB（100102.9 MBytes）", 100102.9L, "100,102.9"},
    };
    const QList<QAction *> actions = media->actions();
    ASSERT_EQ(actions.size(), std::ssize(presets) + 2);
    for (qsizetype i = 0; i < std::ssize(presets); ++i) {
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(presets[i].text));
        actions[i]->trigger();
        EXPECT_EQ(w->nvaMem->Value(), presets[i].value) << presets[i].text;
        EXPECT_EQ(w->nvaMem->text(), QString::fromLatin1(presets[i].shown));
        const MediumFacts &facts = AllMedia()[i];
        EXPECT_LE(presets[i].value * 1e6L, UsableBytes(facts.medium, DiscUse::Data, 1)) << presets[i].text;
    }
    EXPECT_TRUE(actions[std::ssize(presets)]->isSeparator());
    EXPECT_EQ(actions.back()->text(), QStringLiteral("フォルダーの空き容量…"));
    EXPECT_FALSE(QFile::exists(w.iniPath));
}

// A recorder's user sees how much still fits where it records: the field takes the folder's free space, rounded
// down to a tenth of an MByte; nothing is computed or saved. A cancelled dialog leaves the field.
TEST(MediaPresets, TheFolderEntryTakesAFoldersFreeSpace)
{
    ShownWindow w;
    QMenu menu;
    QAction *folderEntry = AddMediaPresets(&menu, w->nvaMem)->actions().back();
    w->nvaMem->SetValue(12.5L);
    AnswerFileDialog(QString(), true);
    folderEntry->trigger();
    EXPECT_EQ(w->nvaMem->Value(), 12.5L);

    const TempFolder folder;
    AnswerFileDialog(folder.dir.path(), true);
    folderEntry->trigger();
    const long double taken = w->nvaMem->Value();
    EXPECT_EQ(taken * 10, std::floor(taken * 10));
    const auto free = static_cast<long double>(QStorageInfo(folder.dir.path()).bytesAvailable()) / 1e6L;
    // other programs write meanwhile
    EXPECT_NEAR(static_cast<double>(taken), static_cast<double>(free), 200);
    EXPECT_TRUE(w.dialogs.errors.empty());
    EXPECT_FALSE(QFile::exists(w.iniPath));
}

namespace {

// Opens the field's context menu as a right click does and hands it to `use` while it is shown; returns the
// captions of its entries.
QStringList UseContextMenu(TNValEdit *field, const std::function<void(QMenu &)> &use)
{
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction *action : menu->actions())
            captions << action->text();
        use(*menu);
        menu->close();
    });
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    return captions;
}

} // namespace

TEST(MediaPresets, AreInTheCapacityFieldsContextMenuAlone)
{
    ShownWindow w;
    for (const auto &[preset, value, shown] : {std::tuple{"DVD 4.7 GB（4699.5 MBytes）", 4699.5L, "4,699.5"},
                                               std::tuple{"BD 25 GB（25024.9 MBytes）", 25024.9L, "25,024.9"}}) {
        const QStringList captions = UseContextMenu(w->nvaMem, [&, name = preset](QMenu &menu) {
            const QMenu *media = menu.actions()[menu.actions().size() - 3]->menu();
            ASSERT_NE(media, nullptr);
            for (QAction *action : media->actions()) {
                if (action->text() == QString::fromUtf8(name))
                    action->trigger();
            }
        });
        EXPECT_EQ(captions.mid(captions.size() - 3),
                  (QStringList{QStringLiteral("メディアの記憶容量"), QString(), QStringLiteral("録画の一覧…")}));
        EXPECT_EQ(w->nvaMem->Value(), value);
        EXPECT_EQ(w->nvaMem->text(), QString::fromLatin1(shown));
    }
    for (TNValEdit *rate : {w->nvaRateV, w->nvaRateA})
        EXPECT_FALSE(UseContextMenu(rate, [](QMenu &) {}).contains(QStringLiteral("メディアの記憶容量")));
    EXPECT_FALSE(QFile::exists(w.iniPath));
}
