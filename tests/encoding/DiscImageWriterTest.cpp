// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A plan's disc image written by the real tools (genisoimage, xorriso; for a DVD-Video dvdauthor and ffmpeg make its
// VIDEO_TS): every file in it at its size, no larger than the disc, under its name only once whole; refused before
// any work where the path is taken or the tool is missing. Skipped where a tool is not installed.
#include "DiscImageWriter.h"
#include "CaseName.h"
#include "Exception.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using ::PrintTo; // NOLINT(misc-unused-using-decls)

// The lookup goes through PATH as it stands at the call, so a test that swaps PATH has to ask
// before the swap.
bool Installed(const QString &tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

// Blocks for at most two minutes and passes the arguments without a shell, so names with spaces or
// quotes arrive whole. The exit code and standard error are dropped: a program that cannot start
// gives an empty string, and the caller's comparison has to notice.
QString Output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every file in the image with its size, as xorriso reads the image's Rock Ridge names.
QMap<QString, qint64> FilesIn(const QString &image)
{
    QMap<QString, qint64> files;
    const QString listing =
        Output(u"xorriso"_s, {u"-indev"_s, image, u"-find"_s, u"/"_s, u"-type"_s, u"f"_s, u"-exec"_s, u"lsdl"_s});
    for (const QString &line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        // -rw-r--r--    1 0        0            5000 Jan  3 02:31 '/a b.mkv'
        const QStringList words = line.simplified().split(u' ');
        // The name is cut from the raw line and not from the words, since simplified() would fold
        // several spaces in a name into one. In the sample line words[4] is 5000, and taking two
        // off the length from the quote drops both quotes, which leaves /a b.mkv.
        const qsizetype quote = line.indexOf(u'\'');
        // A line without a quoted name or with too few words is no listing of a file and is passed
        // over.
        if (words.size() > 5 && quote > 0)
            files.insert(line.mid(quote + 1, line.size() - quote - 2), words[4].toLongLong());
    }
    return files;
}

// Hidden and System are asked for so that a leftover under a dot name, a FIFO or a dangling link
// shows up too. The order is QDir's default, by name without regard to case, and the lists
// expected below are written in that order.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// One layout with the tool that has to be installed for its row to run; without it the row is
// skipped.
struct DataCase {
    const char *name;
    ImageLayout layout;
    const char *tool;
};

} // namespace

class DataImage : public ::testing::TestWithParam<DataCase> {};

// Writes the files, has the image made of them, then lists the image with xorriso and compares
// names and sizes as whole maps, so a file too many fails as well as one missing.
TEST_P(DataImage, HoldsEveryFileAtItsSizeAndNoMoreThanTheDisc)
{
    const DataCase &c = GetParam();
    if (!Installed(QLatin1String(c.tool)) || !Installed(u"xorriso"_s))
        GTEST_SKIP() << c.tool << " or xorriso is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(u"out"_s);
    // The names hold a space, characters outside ASCII, and a leading dash with an equals sign,
    // which a command line could take for an option. The sizes fall on both sides of the 2048-byte
    // sector: 4096 is exactly two, 1 and 70001 leave the last one partly filled, so a size rounded
    // up to sectors would show.
    const QMap<QString, qint64> sizes{{u"a film.mkv"_s, 70001}, {u"録画 2.mkv"_s, 1}, {u"-x=y.mkv"_s, 4096}};
    QStringList files;
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        QFile file(dir.filePath(u"out/"_s + it.key()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are surely on disk only once the QFile goes out of scope at the end of this
        // pass, which closes it before the writer runs.
        file.write(QByteArray(it.value(), 'q'));
        files << file.fileName();
    }
    const QString path = dir.filePath(u"disc.iso"_s);
    const qint64 discBytes = FactsOf(Medium::Cd).discBytes;
    DiscImageWriter writer(c.layout, path, discBytes, {});
    // An empty string means success; comparing with it, rather than testing for emptiness, prints
    // the error when there is one.
    EXPECT_EQ(WriteDiscImage(writer, files), QString());
    EXPECT_LE(QFileInfo(path).size(), discBytes);
    // The files are expected at the root of the image: the folder out they were taken from is not
    // part of their names there.
    QMap<QString, qint64> expected;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        expected.insert(u"/"_s + it.key(), it.value());
    EXPECT_EQ(FilesIn(path), expected);
    // nothing beside it, and the user's file as any other
    EXPECT_EQ(Entries(dir.path()), (QStringList{u"disc.iso"_s, u"out"_s}));
    // The mask can only be read by setting it, so it is put back at once; it belongs to the whole
    // process.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // With a mask of 022 this asks for 0644. An image left with the owner-only 0600 of a temporary
    // file would fail here.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

INSTANTIATE_TEST_SUITE_P(DiscImageWriter, DataImage,
                         ::testing::Values(DataCase{"CdOrDvd", ImageLayout::Data, "genisoimage"},
                                           DataCase{"Bd", ImageLayout::DataExtents, "xorriso"}),
                         CaseName{});

// Two failures in turn at the same path: an image that passes the limit given, and a source that
// does not exist. The folder is compared once after both, so a leftover of either is caught.
TEST(DiscImageWriter, LeavesNothingWhereTheToolFailsOrTheImagePassesTheDisc)
{
    if (!Installed(u"genisoimage"_s))
        GTEST_SKIP() << "genisoimage is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"big.mkv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(600'000, 'q'));
    // Closed by hand because the object lives to the end of the test, and the tool must find all
    // 600,000 bytes.
    file.close();
    const QString path = dir.filePath(u"disc.iso"_s);
    {
        // The file alone is 100,000 bytes over the limit, whatever the image adds to it. The error
        // has to name the limit, in plain digits.
        DiscImageWriter writer(ImageLayout::Data, path, 500'000, {});
        const QString error = WriteDiscImage(writer, {file.fileName()});
        EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("500000"));
    }
    {
        DiscImageWriter writer(ImageLayout::Data, path, FactsOf(Medium::Cd).discBytes, {});
        const QString error = WriteDiscImage(writer, {dir.filePath(u"missing.mkv"_s)});
        EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("genisoimage"));
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{u"big.mkv"_s});
}

struct RefusedCase {
    // Also picks the branch that prepares the folder in the test, so a new row needs a branch of
    // the same name there.
    const char *name;
    const char *cause; // in what the refusal says
};

class RefusedImage : public ::testing::TestWithParam<RefusedCase> {};

// The refusal has to come out of the constructor, as Start is never called. What lies in the
// folder and the recording's bytes are compared afterwards, since opening the recording for
// writing would already have emptied it.
TEST_P(RefusedImage, IsSaidBeforeAnyWorkAndTouchesNothing)
{
    const RefusedCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString recording = dir.filePath(u"film.ts"_s);
    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("recording");
    file.close();
    QString path = dir.filePath(u"disc.iso"_s);
    const std::string name = c.name;
    // Recording aims the image at the source itself and RecordingThroughALink at a symbolic link
    // to it. Exists leaves an empty file at the path, and NoFolder names a parent that is never
    // made.
    if (name == "Recording")
        path = recording;
    else if (name == "RecordingThroughALink")
        ASSERT_TRUE(QFile::link(recording, path));
    else if (name == "Exists")
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    else if (name == "Fifo")
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (name == "Folder")
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"disc.iso"_s));
    else if (name == "NoFolder")
        path = dir.filePath(u"none/disc.iso"_s);
    // Taken after the case is set up, so that what the case itself put there counts as there
    // before.
    const QStringList before = Entries(dir.path());
    try {
        DiscImageWriter writer(ImageLayout::Data, path, FactsOf(Medium::Cd).discBytes, {recording});
        ADD_FAILURE() << "not refused";
    } catch (const rtl::Exception &error) {
        EXPECT_THAT(error.message().toStdString(), ::testing::HasSubstr(c.cause));
    }
    EXPECT_EQ(Entries(dir.path()), before);
    QFile kept(recording);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "recording");
}

// The first two rows also have something at the path, yet they must name the recording as the
// cause and not merely say that the path is taken. The FIFO and the folder likewise must be told
// apart from an ordinary file.
INSTANTIATE_TEST_SUITE_P(DiscImageWriter, RefusedImage,
                         ::testing::Values(RefusedCase{"Recording", "録画"},
                                           RefusedCase{"RecordingThroughALink", "録画"},
                                           RefusedCase{"Exists", "もうあります"},
                                           RefusedCase{"Fifo", "通常のファイルではありません"},
                                           RefusedCase{"Folder", "通常のファイルではありません"},
                                           RefusedCase{"NoFolder", "フォルダーがありません"}),
                         CaseName{});

// PATH is pointed at an empty folder, so no tool is found even where all are installed. It is
// process-wide and is put back at the end for the tests that follow.
TEST(DiscImageWriter, SaysWhichToolToInstall)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    for (const auto &[layout, tool] : {std::pair{ImageLayout::Data, "genisoimage"},
                                       {ImageLayout::DataExtents, "xorriso"},
                                       {ImageLayout::DvdVideo, "genisoimage"}}) {
        try {
            DiscImageWriter writer(layout, empty.filePath(u"disc.iso"_s), 1'000'000, {});
            ADD_FAILURE() << "no tool, not refused";
        } catch (const rtl::Exception &error) {
            EXPECT_THAT(error.message().toStdString(), ::testing::HasSubstr(std::string("apt install ") + tool));
        }
    }
    qputenv("PATH", path);
}

// A DVD-Video's image is of VIDEO_TS and AUDIO_TS alone, whatever else the encodes' folder holds; libdvdread reads it.
TEST(RealFfmpegDiscImage, LaysOutTheDvdVideoOfTheFolder)
{
    for (const QString &tool : {u"ffmpeg"_s, u"dvdauthor"_s, u"genisoimage"_s, u"xorriso"_s, u"lsdvd"_s}) {
        if (!Installed(tool))
            GTEST_SKIP() << tool.toStdString() << " is not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"dvd"_s);
    QDir().mkpath(folder);
    const QString mpg = folder + u"/title.mpg"_s;
    Output(u"ffmpeg"_s,
           {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
            u"testsrc2=s=720x480:r=30000/1001"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=sample_rate=48000"_s, u"-t"_s,
            u"3"_s, u"-target"_s, u"ntsc-dvd"_s, u"-aspect"_s, u"16:9"_s, mpg});
    // One QProcess runs dvdauthor twice, and it can start again only once the first run is over:
    // first the title set with -t, then the disc's table of contents with -T, which makes
    // VIDEO_TS.IFO. VIDEO_FORMAT is set for this child alone.
    QProcess author;
    author.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"VIDEO_FORMAT"_s, u"NTSC"_s);
        return environment;
    }());
    author.start(u"dvdauthor"_s, {u"-o"_s, folder, u"-t"_s, mpg});
    ASSERT_TRUE(author.waitForFinished(60000));
    author.start(u"dvdauthor"_s, {u"-o"_s, folder, u"-T"_s});
    ASSERT_TRUE(author.waitForFinished(60000));
    // Stops here if the authoring failed, so that a failure further down is one of the image.
    ASSERT_TRUE(QFileInfo(folder + u"/VIDEO_TS/VTS_01_1.VOB"_s).isFile());

    const QString path = dir.filePath(u"dvd.iso"_s);
    const qint64 discBytes = FactsOf(Medium::Dvd).discBytes;
    DiscImageWriter writer(ImageLayout::DvdVideo, path, discBytes, {});
    EXPECT_EQ(WriteDiscImage(writer, {folder}), QString());
    EXPECT_LE(QFileInfo(path).size(), discBytes);
    const QMap<QString, qint64> files = FilesIn(path);
    // value() gives 0 for a name that is not in the map, so this also fails where the VOB is
    // absent from the image.
    EXPECT_EQ(files.value(u"/VIDEO_TS/VTS_01_1.VOB"_s), QFileInfo(folder + u"/VIDEO_TS/VTS_01_1.VOB"_s).size());
    EXPECT_TRUE(files.contains(u"/VIDEO_TS/VIDEO_TS.IFO"_s));
    EXPECT_FALSE(files.contains(u"/title.mpg"_s));
    EXPECT_THAT(Output(u"lsdvd"_s, {path}).toStdString(), ::testing::HasSubstr("Title: 01"));
    EXPECT_EQ(Entries(dir.path()), (QStringList{u"dvd"_s, u"dvd.iso"_s}));
}

// Cancelled while its tool writes (here a stand-in that only waits): the tool and what it started are gone, and so is
// what it wrote.
TEST(DiscImageWriter, CancelledLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(u"bin"_s);
    QFile tool(dir.filePath(u"bin/genisoimage"_s));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    // The shell starts a sleep in the background and waits for it, so there is a child besides the
    // tool itself, and neither ends by itself within the test's ten seconds.
    tool.write("#!/bin/sh\n/bin/sleep 60 &\nwait\n");
    // Has to be closed before it is run: Linux refuses to execute a file that is open for writing.
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // PATH is swapped around the constructor only, so the test relies on the tool being looked up
    // there and not in Start.
    qputenv("PATH", QFile::encodeName(dir.filePath(u"bin"_s)));
    DiscImageWriter writer(ImageLayout::Data, dir.filePath(u"disc.iso"_s), 1'000'000, {});
    qputenv("PATH", path);
    QString error;
    QEventLoop loop;
    QObject::connect(&writer, &DiscImageWriter::Ended, &loop, [&](const QString &said) {
        error = said;
        loop.quit();
    });
    writer.Start({dir.filePath(u"bin/genisoimage"_s)});
    ASSERT_TRUE(writer.IsRunning());
    EXPECT_EQ(Entries(dir.path()).size(), 2) << "its part beside the image's name";
    writer.Cancel();
    // A guard: if Ended never comes, the loop ends after ten seconds with error still empty, and
    // the next check fails instead of the test hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("中止しました"));
    EXPECT_EQ(Entries(dir.path()), QStringList{u"bin"_s});
}
