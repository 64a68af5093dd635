// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The settings file format: reading, in-place writing, atomic saving, and the integer and file-name rules.
#include "IniFile.h"
#include "CaseName.h"
#include "Exception.h"
#include "FileNames.h"
#include "QStringPrinter.h"
#include "TempFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

const QString Section = QStringLiteral("Default");

// The length comes from the string, so NUL bytes inside the tables' texts survive. That also needs
// the s suffix on those literals, since a plain one would end at its first NUL.
QByteArray Bytes(const std::string &s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

struct ReadCase {
    std::string name;
    // A missing file and a file without content are separate cases here, so this is an optional
    // and not just a string.
    std::optional<std::string> file; // empty: no file
    const char *key;
    const char *value; // what ReadString gives with the default "dflt"
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsTheValueOrGivesTheDefault)
{
    const auto &c = GetParam();
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("q.ini"));
    if (c.file)
        WriteBytes(path, Bytes(*c.file));

    const rtl::IniFile ini(path);

    // The default is a text that no row's file contains, so "dflt" in a row means that the key was
    // not found, as opposed to found with an empty value.
    EXPECT_EQ(ini.ReadString(Section, QString::fromUtf8(c.key), QStringLiteral("dflt")), QString::fromUtf8(c.value));
}

// CR, LF and CR LF each end a line. Only the first section of a name counts, so B in a second
// [default] gives the default. In BinaryJunk the first [Default] stands behind junk bytes and is
// no header; if it were, the real one would be a duplicate and A would not be found. Blanks around
// a value go first, then one matching pair of quotes: ""x"" becomes "x" and " a " keeps its inner
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Files, IniReadTest,
    ::testing::Values(
        ReadCase{"NoFile", std::nullopt, "A", "dflt"}, ReadCase{"EmptyFile", ""s, "A", "dflt"},
        ReadCase{"Plain", "[Default]\r\nA=1\r\n"s, "A", "1"},
        ReadCase{"NamesIgnoreCase", "[DEFAULT]\r\nradiomem=1\r\n"s, "RadioMem", "1"},
        ReadCase{"BlanksAroundNamesAndValues", "  [ Default ]  \r\n\t A =  1 2 \t\r\n"s, "A", "1 2"},
        ReadCase{"LineFeedsAndNoFinalNewline", "[Default]\nB=0\nA=1"s, "A", "1"},
        ReadCase{"EmptyValueIsNoDefault", "[Default]\r\nA=\r\n"s, "A", ""},
        ReadCase{"ValueWithEquals", "[Default]\r\nA=b=c\r\n"s, "A", "b=c"},
        ReadCase{"Utf8Value", "[Default]\r\nA=テスト\r\n"s, "A", "テスト"},
        ReadCase{"CommentAfterHeader", "[Default] ; ours\r\nA=1\r\n"s, "A", "1"},
        ReadCase{"OtherSection", "[Other]\r\nA=1\r\n"s, "A", "dflt"},
        ReadCase{"KeyBeforeAnySection", "A=1\r\n[Default]\r\nB=2\r\n"s, "A", "dflt"},
        ReadCase{"KeyOfTheNextSection", "[Default]\r\nB=2\r\n[Other]\r\nA=1\r\n"s, "A", "dflt"},
        ReadCase{"HeaderWithoutBracket", "[Default\r\nA=1\r\n"s, "A", "dflt"},
        ReadCase{"LineWithoutEquals", "[Default]\r\nA\r\n"s, "A", "dflt"},
        ReadCase{"FirstOfDuplicateKeys", "[Default]\r\nA=1\r\na=2\r\n"s, "A", "1"},
        ReadCase{"FirstOfDuplicateSections", "[Default]\r\nA=1\r\n[default]\r\nA=2\r\nB=3\r\n"s, "A", "1"},
        ReadCase{"OnlyTheFirstDuplicateSection", "[Default]\r\nA=1\r\n[default]\r\nB=3\r\n"s, "B", "dflt"},
        ReadCase{"BinaryJunk", "\0\xff\xfe[Default]x\r\n\x01\x02=\x03\r\n[Default]\r\n\0=\0\r\nA=7\r\n"s, "A", "7"},
        ReadCase{"VeryLongLine", "[Default]\r\nX="s + std::string(1 << 20, 'x') + "\r\nA=5\r\n"s, "A", "5"},
        ReadCase{"CarriageReturnsOnly", "[Default]\rB=0\rA=1\r"s, "A", "1"},
        ReadCase{"LoneCarriageReturnEndsALine", "[Other]\r\nA=9\n[Default]\r\nB=2\rA=1\r\n"s, "A", "1"},
        ReadCase{"LineFeedThenCarriageReturn", "[Default]\n\rA=1\n\r"s, "A", "1"},
        ReadCase{"DoubleQuotesDropped", "[Default]\r\nA=\"2000\"\r\n"s, "A", "2000"},
        ReadCase{"SingleQuotesDropped", "[Default]\r\nA= 'x y' \r\n"s, "A", "x y"},
        ReadCase{"BlanksInsideQuotesKept", "[Default]\r\nA=\" a \"\r\n"s, "A", " a "},
        ReadCase{"OnlyOnePairDropped", "[Default]\r\nA=\"\"x\"\"\r\n"s, "A", "\"x\""},
        ReadCase{"EmptyQuotes", "[Default]\r\nA=''\r\n"s, "A", ""},
        ReadCase{"MismatchedQuotesKept", "[Default]\r\nA=\"x'\r\n"s, "A", "\"x'"},
        ReadCase{"LoneQuoteKept", "[Default]\r\nA=\"\r\n"s, "A", "\""},
        ReadCase{"QuoteOnOneSideKept", "[Default]\r\nA=x\"\r\n"s, "A", "x\""}),
    CaseName{});

TEST(IniRead, IntegersAndBooleansFallBackToTheDefault)
{
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("q.ini"));
    WriteBytes(path, "[Default]\r\nHex=$3E8\r\nTrue=true\r\nTwo=2\r\nZero=0\r\nFraction=12.5\r\nEmpty=\r\n");
    const rtl::IniFile ini(path);

    // The dollar sign marks hexadecimal, so $3E8 is 3 * 256 + 14 * 16 + 8 = 1000.
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Hex"), 7), 1000);
    // The text 12.5 is refused as a whole and not cut to 12.
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Fraction"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Empty"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Missing"), 7), 7);
    // A boolean is read as an integer, and a value other than zero is true.
    EXPECT_TRUE(ini.ReadBool(Section, QStringLiteral("Two"), false));
    EXPECT_FALSE(ini.ReadBool(Section, QStringLiteral("Zero"), true));
    // The word "true" is no integer, so the answer is the default. Asking once with each default
    // shows that the word itself has no effect.
    EXPECT_TRUE(ini.ReadBool(Section, QStringLiteral("True"), true));
    EXPECT_FALSE(ini.ReadBool(Section, QStringLiteral("True"), false));
}

struct WriteCase {
    std::string name;
    std::optional<std::string> file; // empty: no file
    // A list and not a map, because the order decides where new keys land and a key may be written
    // twice, as A is in NoFile, where the later value wins in the earlier place.
    std::vector<std::pair<const char *, const char *>> writes;
    std::string expected;
};

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ReplacesInPlaceAppendsWhatIsMissingAndKeepsEveryOtherByte)
{
    const auto &c = GetParam();
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("q.ini"));
    if (c.file)
        WriteBytes(path, Bytes(*c.file));

    rtl::IniFile ini(path);
    for (const auto &[key, value] : c.writes)
        ini.WriteString(Section, QString::fromUtf8(key), QString::fromUtf8(value));
    // WriteString changes the object in memory only. Where a row has no file, ReadBytes has to
    // give an empty array for this to hold.
    EXPECT_EQ(ReadBytes(path), Bytes(c.file.value_or(""))) << "nothing is written before Save";
    ini.Save();

    EXPECT_EQ(ReadBytes(path), Bytes(c.expected));
}

// A written line ends in CR LF whatever the old one had, while untouched lines keep their endings:
// in CarriageReturnsOnly "A=0\r" becomes "A=1\r\n" and "B=1\r" stays. A replaced key takes the
// spelling of the write, but the section header keeps its own. A new key goes behind the last line
// of its section that is not blank, so B=2 stands before the empty line ahead of [Other]. A last
// line without an ending gets CR LF first. Keys in a duplicate section are left alone.
INSTANTIATE_TEST_SUITE_P(
    Files, IniWriteTest,
    ::testing::Values(
        WriteCase{"NoFile", std::nullopt, {{"A", "1"}, {"B", "2"}, {"A", "3"}}, "[Default]\r\nA=3\r\nB=2\r\n"s},
        WriteCase{"EmptyFile", ""s, {{"A", "1"}}, "[Default]\r\nA=1\r\n"s},
        WriteCase{"ReplacedWhereItStands",
                  "; note\n[Other]\nA=x\n[Default]\r\nA=0\r\nB=2\n\n[Third]\r\nC=3"s,
                  {{"A", "1"}},
                  "; note\n[Other]\nA=x\n[Default]\r\nA=1\r\nB=2\n\n[Third]\r\nC=3"s},
        WriteCase{
            "NamesIgnoreCase", "[default]\r\nradiomem=0\r\n"s, {{"RadioMem", "1"}}, "[default]\r\nRadioMem=1\r\n"s},
        WriteCase{"KeyAppendedToItsSection",
                  "[Default]\r\nA=0\r\n\r\n[Other]\r\nC=3\r\n"s,
                  {{"B", "2"}},
                  "[Default]\r\nA=0\r\nB=2\r\n\r\n[Other]\r\nC=3\r\n"s},
        WriteCase{"KeyAfterALastLineWithoutNewline", "[Default]\r\nA=0"s, {{"B", "2"}}, "[Default]\r\nA=0\r\nB=2\r\n"s},
        WriteCase{"KeyAfterALoneHeader", "[Default]"s, {{"A", "1"}}, "[Default]\r\nA=1\r\n"s},
        WriteCase{"SectionAppended", "[Other]\r\nC=3"s, {{"A", "1"}}, "[Other]\r\nC=3\r\n[Default]\r\nA=1\r\n"s},
        WriteCase{"FirstOfDuplicates",
                  "[Default]\r\nA=0\r\nA=9\r\n[Default]\r\nA=8\r\nB=8\r\n"s,
                  {{"A", "1"}, {"B", "2"}},
                  "[Default]\r\nA=1\r\nA=9\r\nB=2\r\n[Default]\r\nA=8\r\nB=8\r\n"s},
        WriteCase{"BinaryJunkKept",
                  "\0\xff junk\r\n[Default]\r\n\x01=\x02\r\nA=0\r\n\x7f"s,
                  {{"A", "1"}, {"B", "2"}},
                  "\0\xff junk\r\n[Default]\r\n\x01=\x02\r\nA=1\r\n\x7f\r\nB=2\r\n"s},
        WriteCase{"CarriageReturnsOnly",
                  "[Default]\rA=0\rB=1\r[Other]\rC=3\r"s,
                  {{"A", "1"}, {"D", "2"}},
                  "[Default]\rA=1\r\nB=1\rD=2\r\n[Other]\rC=3\r"s},
        WriteCase{"KeyAfterCarriageReturnLines", "[Default]\rA=0"s, {{"B", "2"}}, "[Default]\rA=0\r\nB=2\r\n"s},
        WriteCase{
            "QuotedValueReplaced", "[Default]\r\nA=\"0\"\r\nB=1\r\n"s, {{"A", "1"}}, "[Default]\r\nA=1\r\nB=1\r\n"s},
        WriteCase{"VeryLongLineKept",
                  "[Default]\r\nX="s + std::string(1 << 20, 'x') + "\r\n"s,
                  {{"A", "1"}},
                  "[Default]\r\nX="s + std::string(1 << 20, 'x') + "\r\nA=1\r\n"s}),
    CaseName{});

// The saves that must fail, and the rules for what a save leaves on disk. Googletest makes a new
// object of this class for each test, so each has a folder of its own. SaveError turns the
// exception into text, which lets a test compare it with Expected and then go on to check the
// files.
class IniSaveFailureTest : public ::testing::Test {
protected:
    // Saves one key to `path`; returns the error's message (empty when the save worked).
    static QString SaveError(const QString &path)
    {
        rtl::IniFile ini(path);
        ini.WriteString(Section, QStringLiteral("A"), QStringLiteral("1"));
        try {
            ini.Save();
        } catch (const rtl::Exception &e) {
            return e.message();
        }
        return {};
    }

    // The message is compared whole and names the absolute path, so an error of another kind does
    // not pass for a failed write.
    static QString Expected(const QString &path)
    {
        return QFileInfo(path).absoluteFilePath() + QStringLiteral(" に書き込めません");
    }

    TempFolder folder;
};

// A path below a regular file can be neither opened nor created, whatever rights the user has, so
// this case holds for root too.
TEST_F(IniSaveFailureTest, FolderThatIsAFile)
{
    const QString notAFolder = folder.Path(QStringLiteral("file"));
    WriteBytes(notAFolder, "x");
    const QString path = notAFolder + QStringLiteral("/q.ini");

    EXPECT_EQ(SaveError(path), Expected(path));
    // The file that stands where the folder should be must not be replaced to make room for one.
    EXPECT_EQ(ReadBytes(notAFolder), QByteArray("x"));
}

// A file cannot be renamed over a folder, so the save has to fail and leave the folder as it was.
TEST_F(IniSaveFailureTest, PathThatIsAFolder)
{
    const QString path = folder.Path(QStringLiteral("q.ini"));
    ASSERT_TRUE(QDir().mkdir(path));

    EXPECT_EQ(SaveError(path), Expected(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(IniSaveFailureTest, ReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the two cases above fail for root too";
    const QString sub = folder.Path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(sub));
    const QString path = sub + QStringLiteral("/q.ini");
    WriteBytes(path, "[Default]\r\nA=0\r\n");
    // Without the write right no new file can be created in the folder, though q.ini itself stays
    // writable. A save that wrote straight into q.ini would succeed here, so the expected error
    // also shows that the new contents go into a file of their own first.
    ASSERT_TRUE(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));

    EXPECT_EQ(SaveError(path), Expected(path));
    EXPECT_EQ(ReadBytes(path), QByteArray("[Default]\r\nA=0\r\n"));
    // Until the write right is back, q.ini cannot be deleted from the folder by its owner. The
    // checks above are EXPECT and not ASSERT, so this line runs even when they fail.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A settings file of several blocks whose next save needs more room than the old file took.
class IniFullDiskTest : public IniSaveFailureTest {
protected:
    // 11 bytes of header, 5 for A, and 4 + 8000 + 2 for Pad make 8022 bytes. ExpectTheOldFileKept
    // adds a line of 5 + 8000 + 2 bytes, so the file to be saved has 16029. The limits in the
    // tests below depend on these two sizes.
    const QByteArray oldFile = "[Default]\r\nA=0\r\nPad=" + QByteArray(8000, 'p') + "\r\n";

    // Saves a longer file over the old one; expects the write error and the old bytes.
    void ExpectTheOldFileKept(const QString &path)
    {
        rtl::IniFile ini(path);
        // The new value is as long as the old one, so the file grows by the More line alone.
        ini.WriteString(Section, QStringLiteral("A"), QStringLiteral("1"));
        ini.WriteString(Section, QStringLiteral("More"), QString(8000, QLatin1Char('m')));
        try {
            ini.Save();
            ADD_FAILURE() << "saved on a full disk";
        } catch (const rtl::Exception &e) {
            EXPECT_EQ(e.message(), Expected(path));
        }
        // The old bytes must be whole, which rules out a save that empties or overwrites the file
        // before the new contents are complete.
        EXPECT_EQ(ReadBytes(path), oldFile);
        // The pattern is q.ini.* and does not match q.ini itself. The whole folder is not listed
        // because on the small tmpfs it also holds the file that fills the disk.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath(), QFileInfo(path).fileName() + QStringLiteral(".*")).entryList(),
                  QStringList())
            << "no temporary file is left behind";
    }
};

// The process may write no file beyond `limit` bytes while it lives; a write past it fails with EFBIG instead of
// killing the process.
class FileSizeLimit {
public:
    // The signal is ignored in the initializer, before the limit goes down, because by default
    // SIGXFSZ ends the process.
    explicit FileSizeLimit(rlim_t limit)
        : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        // Only the soft limit is lowered. The hard one stays, so an ordinary user may raise the
        // soft limit again in the destructor.
        lowered.rlim_cur = limit;
        // EXPECT and not ASSERT, since a fatal assertion returns from its function in a way that a
        // constructor does not allow.
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    // Undone in reverse order: the old limit is back before the signal gets its old handler again,
    // so at no moment is the low limit in force with the signal active.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    // A copy would put back the limit and the handler a second time, at the end of its own life.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*handler_)(int);
    rlimit old_{};
};

TEST_F(IniFullDiskTest, FileSizeLimitKeepsTheOldFile)
{
    const QString path = folder.Path(QStringLiteral("q.ini"));
    WriteBytes(path, oldFile);
    // The new file needs 16029 bytes. A limit of 0 stops the first byte, 4096 stops the save part
    // of the way, and 16000 lets through all but the last 29 bytes, so an error at the very end
    // must be noticed too. The first two are also below the 8022 bytes of the old file.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}, rlim_t{16000}}) {
        SCOPED_TRACE(limit);
        // Made after the old file is written, which would not fit under the first two limits, and
        // gone at the end of each turn, so the next limit starts from the old one.
        const FileSizeLimit limited(limit);
        ExpectTheOldFileKept(path);
    }
}

// A tmpfs of 400 KiB mounted over a fresh folder; needs the right to mount.
class SmallDisk {
public:
    // A failed mount is only remembered, so that the test can skip where the right to mount is
    // missing. The folder member is declared first and therefore exists by now.
    SmallDisk()
    {
        mounted_ = mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=400k") == 0;
    }
    // The body runs before the members are destroyed, so the tmpfs is off the folder when
    // QTemporaryDir removes it. MNT_DETACH takes the mount out of the tree even if something in it
    // is still in use.
    ~SmallDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return mounted_; }
    QString Path(const QString &name) const { return folder_.filePath(name); }

    // Fills the disk, then frees `freeBytes` of it again.
    void Fill(qsizetype freeBytes) const
    {
        QFile filler(Path(QStringLiteral("filler")));
        // Unbuffered, so that each write reports at once whether the disk took it; with a buffer
        // the error would come only at a later flush. ASSERT leaves this method alone, and the
        // calling test goes on.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Runs until a write is short or fails, which is when the disk is full.
        while (filler.write(block) == block.size()) {}
        // Shortening the file gives the space at its end back to the disk.
        ASSERT_TRUE(filler.resize(filler.size() - freeBytes));
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST_F(IniFullDiskTest, FullTmpfsKeepsTheOldFile)
{
    // With nothing free the new file gets no data at all. With 4096 bytes free it can be started,
    // but its 16029 bytes do not fit.
    for (const qsizetype freeBytes : {qsizetype{0}, qsizetype{4096}}) {
        SCOPED_TRACE(freeBytes);
        // A new disk for each turn, since the filler of the last one would still take up the
        // space.
        const SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root with CAP_SYS_ADMIN; the file size limit test above "
                            "covers the same writes";
        const QString path = disk.Path(QStringLiteral("q.ini"));
        // Written before the disk is filled, because there would be no room for it afterwards.
        WriteBytes(path, oldFile);
        disk.Fill(freeBytes);
        ExpectTheOldFileKept(path);
    }
}

// The mode 0640 differs from the 0644 that a new file gets under the mask 022, which is 0666
// without the write bits of group and others. A save that replaced the file without carrying its
// mode over would show.
TEST_F(IniSaveFailureTest, SaveKeepsTheOldFilesPermissionsAndGivesANewOneTheUsualOnes)
{
    const QString kept = folder.Path(QStringLiteral("kept.ini"));
    WriteBytes(kept, "[Default]\r\nA=0\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0640), 0);
    const mode_t oldMask = umask(022);
    EXPECT_EQ(SaveError(kept), QString());
    EXPECT_EQ(SaveError(folder.Path(QStringLiteral("new.ini"))), QString());
    // The mask belongs to the whole process, so it is put back before the ASSERTs below, which may
    // leave the test early.
    umask(oldMask);

    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(kept).constData(), &status), 0);
    // st_mode also holds the file type; the mask 07777 keeps just the permission bits with setuid,
    // setgid and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ASSERT_EQ(stat(QFile::encodeName(folder.Path(QStringLiteral("new.ini"))).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// The rename has put the new file in place, so a folder that cannot be synced afterwards fails no save.
TEST_F(IniSaveFailureTest, AFailedFolderSyncAfterTheRenameIsSaidAndTheSaveStands)
{
    const QString path = folder.Path(QStringLiteral("q.ini"));
    WriteBytes(path, "[Default]\r\nA=0\r\n");
    // SetFolderSync returns the function it replaces, kept here to be put back. The new one
    // reports EIO without touching the disk, since a real sync error cannot be brought about at
    // will.
    const rtl::FolderSync real = rtl::SetFolderSync([](const QByteArray &) { return EIO; });
    testing::internal::CaptureStderr();
    const QString error = SaveError(path);
    const std::string said = testing::internal::GetCapturedStderr();
    // Put back before the checks, so that later tests in the same process sync their folders as
    // usual.
    rtl::SetFolderSync(real);

    // An exception here would tell the caller that the old settings are still there, though the
    // new ones have already taken their place.
    EXPECT_EQ(error, QString());
    EXPECT_EQ(ReadBytes(path), QByteArray("[Default]\r\nA=1\r\n"));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("q.ini")})
        << "no temporary file is left behind";
    // The failure is not silent: stderr has to name the folder and the system's text for the
    // error.
    EXPECT_NE(said.find(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString()), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(EIO)), std::string::npos) << said;
}

// A rename onto the link's own path would put a regular file in place of the link and leave the
// target with its old contents. The save therefore has to find the target first and replace that.
TEST_F(IniSaveFailureTest, ALinkedFileIsReadAndSavedThroughTheLink)
{
    const QString target = folder.Path(QStringLiteral("target.ini"));
    const QString link = folder.Path(QStringLiteral("q.ini"));
    WriteBytes(target, "[Default]\r\nA=0\r\nB=2\r\n");
    ASSERT_TRUE(QFile::link(target, link));

    rtl::IniFile ini(link);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("B"), QString()), QStringLiteral("2"));
    ini.WriteString(Section, QStringLiteral("A"), QStringLiteral("1"));
    ini.Save();

    // Still a link, and still to the same file; for a regular file symLinkTarget gives an empty
    // string.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(ReadBytes(target), QByteArray("[Default]\r\nA=1\r\nB=2\r\n"));
}

class IniOddFileTest : public ::testing::TestWithParam<OddFileCase> {};

// Reading raises no error and finds no keys, so the program can start with its defaults. Saving
// must refuse, because a rename would put a regular file where the odd one stands.
TEST_P(IniOddFileTest, ReadsAsEmptyAndIsNeverReplaced)
{
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("q.ini"));
    MakeOddFile(GetParam().kind, path);

    rtl::IniFile ini(path);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("A"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    ini.WriteString(Section, QStringLiteral("A"), QStringLiteral("1"));
    try {
        ini.Save();
        ADD_FAILURE() << "saved over something that is no regular file";
    } catch (const rtl::Exception &e) {
        EXPECT_EQ(e.message(), QFileInfo(path).absoluteFilePath() + QStringLiteral(" に書き込めません"));
    }
    // Checked after the failed save, so an object that was removed or replaced on the way to the
    // error is noticed as well.
    EXPECT_TRUE(IsOddFile(GetParam().kind, path));
}

INSTANTIATE_TEST_SUITE_P(Kinds, IniOddFileTest, ::testing::ValuesIn(OddFiles), CaseName{});

struct IntegerCase {
    const char *text;
    // No value where the text is refused. TextToInteger reports that in its result, not by an
    // exception as TextToTime does.
    std::optional<int> value;
};

class TextToIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(TextToIntegerTest, ReadsDecimalAndHexadecimal)
{
    const auto &c = GetParam();
    EXPECT_EQ(rtl::TextToInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A sign goes with decimal digits only, so -$10 and 0x-1 are refused. Hexadecimal needs its prefix
// and ends at 0x7FFFFFFF; 0x80000000 is refused and not read as a negative number. The smallest
// int is written as -2147483647 - 1 because 2147483648 by itself does not fit an int. Blanks on
// either side are refused here.
INSTANTIATE_TEST_SUITE_P(
    Syntax, TextToIntegerTest,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"1000", 1000}, IntegerCase{"-5", -5}, IntegerCase{"+7", 7},
                      IntegerCase{"00012", 12}, IntegerCase{"0x3E8", 1000}, IntegerCase{"0X3e8", 1000},
                      IntegerCase{"$3E8", 1000}, IntegerCase{"$3e8", 1000}, IntegerCase{"0x0", 0},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", -2147483647 - 1},
                      IntegerCase{"0x7FFFFFFF", 2147483647}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"0x80000000", std::nullopt},
                      IntegerCase{"$FFFFFFFF", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
                      IntegerCase{"0x", std::nullopt}, IntegerCase{"$", std::nullopt}, IntegerCase{"", std::nullopt},
                      IntegerCase{"-", std::nullopt}, IntegerCase{"12.5", std::nullopt},
                      IntegerCase{"abc", std::nullopt}, IntegerCase{"true", std::nullopt},
                      IntegerCase{"3E8", std::nullopt}, IntegerCase{" 1", std::nullopt},
                      IntegerCase{"1 ", std::nullopt}, IntegerCase{"-$10", std::nullopt},
                      IntegerCase{"0x-1", std::nullopt}, IntegerCase{"１", std::nullopt}));

TEST(ChangeFileExt, ReplacesTheExtensionOfTheFileNameOnly)
{
    const auto ini = [](const char *path) {
        return rtl::ChangeFileExt(QString::fromUtf8(path), QStringLiteral(".ini"));
    };
    EXPECT_EQ(ini("/opt/q/Quorvane"), QStringLiteral("/opt/q/Quorvane.ini"));
    EXPECT_EQ(ini("/opt/q/calc.exe"), QStringLiteral("/opt/q/calc.ini"));
    // The dot in the folder's name is no start of an extension; a search over the whole path would
    // cut it to /opt/q.ini.
    EXPECT_EQ(ini("/opt/q.d/Quorvane"), QStringLiteral("/opt/q.d/Quorvane.ini"));
    // Only what follows the last dot is replaced, so b.c keeps its own dot.
    EXPECT_EQ(ini("/a/b.c.d"), QStringLiteral("/a/b.c.ini"));
    EXPECT_EQ(ini("/a/name."), QStringLiteral("/a/name.ini"));
    // A leading dot counts like any other, so the whole name is taken for the extension and
    // nothing is left before .ini.
    EXPECT_EQ(ini("/a/.hidden"), QStringLiteral("/a/.ini"));
    EXPECT_EQ(ini("relative.bin"), QStringLiteral("relative.ini"));
    // With no new extension the old one goes together with its dot.
    EXPECT_EQ(rtl::ChangeFileExt(QStringLiteral("/opt/q/calc.exe"), QString()), QStringLiteral("/opt/q/calc"));
}
