// The settings file format: reading, in-place writing, atomic saving, and the integer and file-name rules.
#include "Exception.h"
#include "FileNames.h"
#include "IniFile.h"
#include "NValEditFixture.h"
#include "TempFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

// The reads and writes below all use this section; some files spell it in other letter cases to
// show that the case does not matter.
const QString Section = QStringLiteral("Default");

// The length is passed along because some files hold NUL bytes; a conversion from a plain C string
// would stop at the first one. The case tables use the s suffix on their literals for the same
// reason.
QByteArray Bytes(const std::string &s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

struct ReadCase {
    std::string name;
    // An empty string is a file of zero bytes, which is a case of its own next to having no file.
    std::optional<std::string> file; // empty: no file
    const char *key;
    const char *value;               // what ReadString gives with the default "dflt"
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

// "dflt" is a value in none of the files, so getting it back proves that the key was not found. A
// key that is there with nothing after '=' must give the empty text instead.
TEST_P(IniReadTest, FindsTheValueOrGivesTheDefault)
{
    const auto &c = GetParam();
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("q.ini"));
    if (c.file)
        WriteBytes(path, Bytes(*c.file));

    const rtl::IniFile ini(path);

    EXPECT_EQ(ini.ReadString(Section, QString::fromUtf8(c.key), QStringLiteral("dflt")), QString::fromUtf8(c.value));
}

// A name that occurs twice counts once: only the first [Default] is searched, so B in a second one
// gives the default. BinaryJunk relies on this too. If its first line, which has junk before the
// bracket, passed for a header, the real [Default] two lines down would be a duplicate and A would
// give "dflt", not 7. Text after the closing bracket is ignored, but a header without that bracket
// opens no section.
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
        ReadCase{"VeryLongLine", "[Default]\r\nX="s + std::string(1 << 20, 'x') + "\r\nA=5\r\n"s, "A", "5"}),
    CaseName{});

TEST(IniRead, IntegersAndBooleansFallBackToTheDefault)
{
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("q.ini"));
    WriteBytes(path, "[Default]\r\nHex=$3E8\r\nTrue=true\r\nTwo=2\r\nZero=0\r\nFraction=12.5\r\nEmpty=\r\n");
    const rtl::IniFile ini(path);

    // '$' marks hexadecimal: 3 * 256 + 14 * 16 + 8 = 1000. The default of 7 occurs nowhere in the
    // file, so the checks after this one can only get it by falling back.
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Hex"), 7), 1000);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Fraction"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Empty"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Missing"), 7), 7);
    // A boolean is read as an integer and any other number than 0 is true, here 2.
    EXPECT_TRUE(ini.ReadBool(Section, QStringLiteral("Two"), false));
    EXPECT_FALSE(ini.ReadBool(Section, QStringLiteral("Zero"), true));
    // The word "true" is no integer, so the result is whatever default was given. Asking with both
    // defaults shows that the word itself is not understood.
    EXPECT_TRUE(ini.ReadBool(Section, QStringLiteral("True"), true));
    EXPECT_FALSE(ini.ReadBool(Section, QStringLiteral("True"), false));
}

struct WriteCase {
    std::string name;
    std::optional<std::string> file; // empty: no file
    // Applied in this order to one IniFile before a single Save, so a later write of the same key
    // replaces the earlier one.
    std::vector<std::pair<const char *, const char *>> writes;
    std::string expected;
};

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

// The whole file is compared byte by byte, so a changed line ending or a lost blank line in an
// untouched part fails the case as well. For a case without a file, the check before Save expects
// no bytes.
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
    EXPECT_EQ(ReadBytes(path), Bytes(c.file.value_or(""))) << "nothing is written before Save";
    ini.Save();

    EXPECT_EQ(ReadBytes(path), Bytes(c.expected));
}

// A replaced line takes the key's spelling from the caller (radiomem becomes RadioMem), while the
// header keeps its own. A missing key goes after the last line of its section that is not blank,
// so the blank line before [Other] stays where it was. Added lines end in CR LF, and a last line
// without a line end gets one first: "A=0" plus B gives "A=0\r\nB=2\r\n". With duplicates, A=0
// becomes A=1, A=9 stays, and B is added to the first [Default] although the second one has a B.
INSTANTIATE_TEST_SUITE_P(
    Files, IniWriteTest,
    ::testing::Values(
        WriteCase{"NoFile", std::nullopt, {{"A", "1"}, {"B", "2"}, {"A", "3"}}, "[Default]\r\nA=3\r\nB=2\r\n"s},
        WriteCase{"EmptyFile", ""s, {{"A", "1"}}, "[Default]\r\nA=1\r\n"s},
        WriteCase{"ReplacedWhereItStands",
                  "; note\n[Other]\nA=x\n[Default]\r\nA=0\r\nB=2\n\n[Third]\r\nC=3"s,
                  {{"A", "1"}},
                  "; note\n[Other]\nA=x\n[Default]\r\nA=1\r\nB=2\n\n[Third]\r\nC=3"s},
        WriteCase{"NamesIgnoreCase",
                  "[default]\r\nradiomem=0\r\n"s,
                  {{"RadioMem", "1"}},
                  "[default]\r\nRadioMem=1\r\n"s},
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
        WriteCase{"VeryLongLineKept",
                  "[Default]\r\nX="s + std::string(1 << 20, 'x') + "\r\n"s,
                  {{"A", "1"}},
                  "[Default]\r\nX="s + std::string(1 << 20, 'x') + "\r\nA=1\r\n"s}),
    CaseName{});

// Each test makes the target impossible to write in a different way and expects the same message,
// and that what was on the disk before is still there.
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
        // A save that works gives the empty text, which never equals Expected, so an unexpected
        // success fails the test too.
        return {};
    }

    static QString Expected(const QString &path)
    {
        // The message names the absolute path, even where the IniFile was given a relative one.
        return QFileInfo(path).absoluteFilePath() + QStringLiteral(" に書き込めません");
    }

    TempFolder folder;
};

// A regular file stands where the path needs a folder, so nothing can be created below it. This
// fails for root as well, whatever the permissions.
TEST_F(IniSaveFailureTest, FolderThatIsAFile)
{
    const QString notAFolder = folder.Path(QStringLiteral("file"));
    WriteBytes(notAFolder, "x");
    const QString path = notAFolder + QStringLiteral("/q.ini");

    EXPECT_EQ(SaveError(path), Expected(path));
    EXPECT_EQ(ReadBytes(notAFolder), QByteArray("x"));
}

// A file cannot take the place of a folder, so the save has to fail at the target itself and leave
// the folder standing.
TEST_F(IniSaveFailureTest, PathThatIsAFolder)
{
    const QString path = folder.Path(QStringLiteral("q.ini"));
    ASSERT_TRUE(QDir().mkdir(path));

    EXPECT_EQ(SaveError(path), Expected(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(IniSaveFailureTest, ReadOnlyFolderKeepsTheOldFile)
{
    // Permission bits do not hold root back, so the save would succeed there and the test would
    // fail for no good reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the two cases above fail for root too";
    const QString sub = folder.Path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(sub));
    const QString path = sub + QStringLiteral("/q.ini");
    WriteBytes(path, "[Default]\r\nA=0\r\n");
    // Only the folder loses its write permission; q.ini keeps its own. The expected failure
    // therefore comes from the save needing to create or replace an entry in the folder, not from
    // writing into the old file.
    ASSERT_TRUE(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));

    EXPECT_EQ(SaveError(path), Expected(path));
    EXPECT_EQ(ReadBytes(path), QByteArray("[Default]\r\nA=0\r\n"));
    // Without write permission the folder's content could not be deleted when the temporary folder
    // is cleaned up. The checks before this line are EXPECT, not ASSERT, so it is reached even
    // when they fail.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct IntegerCase {
    const char *text;
    std::optional<int> value;
};

class TextToIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(TextToIntegerTest, ReadsDecimalAndHexadecimal)
{
    const auto &c = GetParam();
    EXPECT_EQ(rtl::TextToInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The limits are those of a 32-bit int: 2147483647 is read and 2147483648 is refused. Hexadecimal
// follows the same limit, so $FFFFFFFF is refused and does not turn into -1. A sign goes with
// decimal digits only, blanks on either side are not skipped, and a full-width digit does not
// count as a digit. The lowest value is written as -2147483647 - 1 because the literal 2147483648
// does not fit an int.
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
                      IntegerCase{"1 ", std::nullopt},
                      IntegerCase{"-$10", std::nullopt}, IntegerCase{"0x-1", std::nullopt},
                      IntegerCase{"１", std::nullopt}));

// The extension starts at the last dot of the file name: "b.c.d" becomes "b.c.ini", and the
// trailing dot of "name." is replaced, not doubled.
TEST(ChangeFileExt, ReplacesTheExtensionOfTheFileNameOnly)
{
    const auto ini = [](const char *path) {
        return rtl::ChangeFileExt(QString::fromUtf8(path), QStringLiteral(".ini"));
    };
    EXPECT_EQ(ini("/opt/q/Quorvane"), QStringLiteral("/opt/q/Quorvane.ini"));
    EXPECT_EQ(ini("/opt/q/calc.exe"), QStringLiteral("/opt/q/calc.ini"));
    // The dot in the folder name does not count, so the extension is added at the end and the path
    // is not cut at "q".
    EXPECT_EQ(ini("/opt/q.d/Quorvane"), QStringLiteral("/opt/q.d/Quorvane.ini"));
    EXPECT_EQ(ini("/a/b.c.d"), QStringLiteral("/a/b.c.ini"));
    EXPECT_EQ(ini("/a/name."), QStringLiteral("/a/name.ini"));
    // The only dot is the first character, so the whole name counts as extension and is replaced.
    EXPECT_EQ(ini("/a/.hidden"), QStringLiteral("/a/.ini"));
    EXPECT_EQ(ini("relative.bin"), QStringLiteral("relative.ini"));
    // An empty new extension removes the old one together with its dot.
    EXPECT_EQ(rtl::ChangeFileExt(QStringLiteral("/opt/q/calc.exe"), QString()), QStringLiteral("/opt/q/calc"));
}
