// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Reading a recording: the checked-in recordings and files that are none (made by scripts/make-test-recordings),
// the window filled from a file or a drop, and the media presets.
#include "MainWindowFixture.h"
#include "MediaPresets.h"
#include "RecordingReader.h"
#include "TestRecordings.h"
#include "TimePicker.h"

#include <QMenu>
#include <QMimeData>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <tuple>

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

INSTANTIATE_TEST_SUITE_P(Recording, CheckedInRecording,
                         ::testing::Values(FileCase{"TransportStreamWithTwoAudioTracks", "two-audio.ts", 728500, 4.0,
                                                    1046.5, 320.0},
                                           FileCase{"Mp4", "clip.mp4", 342025, 4.0, 550.0, 126.1},
                                           FileCase{"MatroskaMeasuredFromTheStreams", "clip.mkv", 341338, 4.0, 550.0,
                                                    126.1},
                                           FileCase{"AudioAlone", "audio-only.ts", 77832, 4.0, 0.0, 128.0},
                                           FileCase{"VideoTrackWithoutFrames", "empty-video.mkv", 65983, 4.0, None(),
                                                    128.0}),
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

} // namespace

TEST(RecordingInTheWindow, FillsAllFourFieldsAndKeepsTheChoiceWithoutSaving)
{
    ShownWindow w;
    w->rabRateV->setChecked(true);
    w->LoadRecordings({RecordingFile("two-audio.ts")});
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
    EXPECT_EQ(FieldsOf(*w.window), (Fields{QStringLiteral("0.3"), QStringLiteral("550"), QStringLiteral("126"),
                                           QStringLiteral("0:00:04")}));
    EXPECT_FALSE(QFile::exists(w.iniPath));
}

TEST(RecordingInTheWindow, RemoteFilesAreNotTaken)
{
    ShownWindow w;
    const Fields before = FieldsOf(*w.window);
    Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile("clip.mkv")), QUrl(QStringLiteral("https://example.org/a.ts"))});
    Drop(w.window.get(), {QUrl(QStringLiteral("https://example.org/clip.mkv"))});
    EXPECT_EQ(FieldsOf(*w.window), before);
    EXPECT_TRUE(w.dialogs.errors.empty());
}

// Three recordings dropped together: sizes and durations add, each rate is the mean weighted by duration, and the
// title says how many there are. Their own overhead then stands for the container, so 計算 gives their size back.
TEST(RecordingInTheWindow, SeveralDroppedFilesAreOneSet)
{
    ShownWindow w;
    Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile("two-audio.ts")), QUrl::fromLocalFile(RecordingFile("clip.mkv")),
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
    Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile("clip.mkv")), QUrl::fromLocalFile(RecordingFile("text.mp4"))});
    EXPECT_EQ(FieldsOf(*w.window), before);
    ASSERT_EQ(w.dialogs.errors.size(), 1u);
    EXPECT_THAT(w.dialogs.errors[0].text.toStdString(), ::testing::HasSubstr("text.mp4"));
    EXPECT_THAT(w.dialogs.errors[0].text.toStdString(), ::testing::Not(::testing::HasSubstr("clip.mkv")));
    EXPECT_FALSE(w->CurrentPackaging().measuredOverhead);
}

TEST(RecordingInTheWindow, AValueThatCannotBeReadStaysAndOneBoxSaysWhich)
{
    ShownWindow w;
    w->LoadRecordings({RecordingFile("empty-video.mkv")});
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
    w->LoadRecordings({RecordingFile("audio-only.ts")});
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

// Run by CTest with a libmediainfo.so.0 that cannot be loaded first on the library path: reading a file says so in
// one box and changes nothing, and the calculator works on.
TEST(WithoutMediaInfo, ReadingAFileSaysSoAndTheRestWorks)
{
    ShownWindow w;
    const Fields before = FieldsOf(*w.window);
    Drop(w.window.get(), {QUrl::fromLocalFile(RecordingFile("two-audio.ts"))});
    EXPECT_EQ(FieldsOf(*w.window), before);
    ASSERT_EQ(w.dialogs.errors.size(), 1u);
    EXPECT_THAT(w.dialogs.errors[0].text.toStdString(),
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
    EXPECT_EQ(media->title(), QStringLiteral("メディアの容量"));
    const struct {
        const char *text;
        long double value;
        const char *shown;
    } presets[] = {
        {"CD-R（736.4 MBytes）", 736.4L, "736.4"},
        {"DVD 4.7 GB（4699.5 MBytes）", 4699.5L, "4,699.5"},
        {"DVD DL 8.5 GB（8542.7 MBytes）", 8542.7L, "8,542.7"},
        {"BD 25 GB（25024.7 MBytes）", 25024.7L, "25,024.7"},
        {"BD DL 50 GB（50050.0 MBytes）", 50050.0L, "50,050.0"},
        {"BD XL 100 GB（100102.7 MBytes）", 100102.7L, "100,102.7"},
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
                                               std::tuple{"BD 25 GB（25024.7 MBytes）", 25024.7L, "25,024.7"}}) {
        const QStringList captions = UseContextMenu(w->nvaMem, [&](QMenu &menu) {
            const QMenu *media = menu.actions()[menu.actions().size() - 3]->menu();
            ASSERT_NE(media, nullptr);
            for (QAction *action : media->actions()) {
                if (action->text() == QString::fromUtf8(preset))
                    action->trigger();
            }
        });
        EXPECT_EQ(captions.mid(captions.size() - 3),
                  (QStringList{QStringLiteral("メディアの容量"), QString(), QStringLiteral("録画の一覧…")}));
        EXPECT_EQ(w->nvaMem->Value(), value);
        EXPECT_EQ(w->nvaMem->text(), QString::fromLatin1(shown));
    }
    for (TNValEdit *rate : {w->nvaRateV, w->nvaRateA})
        EXPECT_FALSE(UseContextMenu(rate, [](QMenu &) {}).contains(QStringLiteral("メディアの容量")));
    EXPECT_FALSE(QFile::exists(w.iniPath));
}
