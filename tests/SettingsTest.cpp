// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The settings file as the window reads it at creation and writes it after a successful calculation.
#include "DateTime.h"
#include "MainWindowFixture.h"
#include "RadioButton.h"
#include "TimePicker.h"

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What the window holds after loading.
struct Loaded {
    // In key order RadioMem, RadioBRV, RadioBRA, RadioTime, so the case with RadioTime=1 expects
    // its true in fourth place.
    RadioState radios;
    // Compared exactly, without a tolerance. A capacity with a fraction therefore needs an L
    // literal, such as 4700.5L, to equal the long double read from the file.
    long double capacity, videoRate, audioRate;
    const char *time;                      // as the picker shows it
    // Left out by a case that expects no error box; the test then demands that none was shown.
    std::vector<const char *> errors = {}; // the error boxes' texts
};

} // namespace

// One settings file and the window state it must lead to. The name must be unique in its suite and
// hold only letters, digits and underscores, as gtest requires of parameter names.
struct LoadCase {
    std::string name;
    // Owns its bytes, so a case can build a megabyte-long text on the fly or carry zero bytes.
    std::optional<std::string> ini; // empty: no file
    Loaded expected;
};

class LoadSettingsTest : public ::testing::TestWithParam<LoadCase> {};

// Creating the window does the loading, so each check reads the controls right after construction
// and nothing is clicked.
TEST_P(LoadSettingsTest, PutsTheFileIntoTheControls)
{
    const auto &c = GetParam();
    // The size is passed explicitly because BinaryJunkAndNoFinalNewline starts with a zero byte; a
    // conversion from a plain C string would stop there and test an empty file.
    const std::optional<QByteArray> ini =
        c.ini ? std::optional(QByteArray(c.ini->data(), static_cast<qsizetype>(c.ini->size()))) : std::nullopt;
    ShownWindow w(ini);
    const TfrmMain &f = *w.window;
    const Loaded &e = c.expected;

    EXPECT_EQ(RadiosOf(f), e.radios);
    EXPECT_EQ(f.nvaMem->Value(), e.capacity);
    EXPECT_EQ(f.nvaRateV->Value(), e.videoRate);
    EXPECT_EQ(f.nvaRateA->Value(), e.audioRate);
    EXPECT_EQ(f.dtpRecTime->text(), QString::fromUtf8(e.time));
    // A case lists only the texts, since the first member is the same for every box. Comparing
    // whole vectors also fixes the number of boxes and their order.
    std::vector<ErrorBox> errors;
    for (const char *text : e.errors)
        errors.push_back({QStringLiteral("quorvane_tests"), QString::fromUtf8(text)});
    EXPECT_EQ(w.dialogs.errors, errors);
    // Tells a missing file from an empty one, which the byte comparison below cannot do: both
    // would read as an empty array.
    EXPECT_EQ(QFile::exists(w.iniPath), ini.has_value());
    EXPECT_EQ(ReadBytes(w.iniPath), ini.value_or(QByteArray())) << "loading never writes";
}

// The selection when the file says nothing usable about the radio buttons: RadioMem counts as 1
// and the other three as 0. An explicit RadioMem=0 alone leaves no button checked.
const RadioState MemOnly{true, false, false, false};

// Unread values stay 0, 1000, 128 and 0:30:00. A rate with too many digits becomes the largest
// that fits, not its first digits: 1234567 gives 999999. In DuplicatesFirstWins the second
// [Default] section is skipped whole, so its AudioBitRate=64 is not seen and 128 stays. Errors
// come in a fixed order, capacity before time, even though BothConversionsBad has RecordTime first
// in the file. A bad capacity of great length is cut and ends in … so that the box stays readable.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsTest,
    ::testing::Values(
        LoadCase{"NoFile", std::nullopt, {MemOnly, 0, 1000, 128, "0:30:00"}},
        LoadCase{"NoSection", "[Other]\r\nRadioBRV=1\r\n", {MemOnly, 0, 1000, 128, "0:30:00"}},
        LoadCase{"AllKeys",
                 "[Default]\r\nRadioMem=0\r\nRadioBRV=0\r\nRadioBRA=0\r\nRadioTime=1\r\nMemorySize=4700\r\n"
                 "VideoBitRate=5000\r\nAudioBitRate=192\r\nRecordTime=02:01:03\r\n",
                 {{false, false, false, true}, 4700, 5000, 192, "2:01:03"}},
        // the last key that reads true decides
        LoadCase{"MemAndVideoRate",
                 "[Default]\r\nRadioMem=1\r\nRadioBRV=1\r\n",
                 {{false, true, false, false}, 0, 1000, 128, "0:30:00"}},
        LoadCase{"MemAndTime",
                 "[Default]\r\nRadioMem=1\r\nRadioTime=1\r\n",
                 {{false, false, false, true}, 0, 1000, 128, "0:30:00"}},
        LoadCase{"AllFalse", "[Default]\r\nRadioMem=0\r\n", {{false, false, false, false}, 0, 1000, 128, "0:30:00"}},
        // texts that are no integers read as the default
        LoadCase{
            "BooleansAsWords", "[Default]\r\nRadioMem=true\r\nRadioBRV=true\r\n", {MemOnly, 0, 1000, 128, "0:30:00"}},
        LoadCase{
            "HexRates", "[Default]\r\nVideoBitRate=0x3E8\r\nAudioBitRate=$80\r\n", {MemOnly, 0, 1000, 128, "0:30:00"}},
        LoadCase{"FractionAndWord",
                 "[Default]\r\nVideoBitRate=12.5\r\nAudioBitRate=abc\r\n",
                 {MemOnly, 0, 1000, 128, "0:30:00"}},
        LoadCase{"NegativeRate", "[Default]\r\nAudioBitRate=-5\r\n", {MemOnly, 0, 1000, -5, "0:30:00"}},
        LoadCase{"EmptyRates", "[Default]\r\nVideoBitRate=\r\nAudioBitRate=\r\n", {MemOnly, 0, 1000, 128, "0:30:00"}},
        // the controls' digit limits apply to loaded values
        LoadCase{"RateBeyondItsDigits", "[Default]\r\nVideoBitRate=1234567\r\n", {MemOnly, 0, 999999, 128, "0:30:00"}},
        LoadCase{
            "CapacityWithBlanks", "[Default]\r\nMemorySize= 4700.5 \r\n", {MemOnly, 4700.5L, 1000, 128, "0:30:00"}},
        LoadCase{"CapacityInEForm", "[Default]\r\nMemorySize=5E-5\r\n", {MemOnly, 0.00005L, 1000, 128, "0:30:00"}},
        LoadCase{"TimeWithoutSeconds", "[Default]\r\nRecordTime=1:05\r\n", {MemOnly, 0, 1000, 128, "1:05:00"}},
        LoadCase{"NamesIgnoreCase",
                 "[DEFAULT]\r\nradiobra=1\r\nmemorysize=12\r\n",
                 {{false, false, true, false}, 12, 1000, 128, "0:30:00"}},
        LoadCase{"DuplicatesFirstWins",
                 "[Default]\r\nVideoBitRate=2000\r\nVideoBitRate=3000\r\n[Default]\r\nAudioBitRate=64\r\n",
                 {MemOnly, 0, 2000, 128, "0:30:00"}},
        LoadCase{"BinaryJunkAndNoFinalNewline",
                 "\0\xff\xfe junk\n[Default]\x01\r\nVideoBitRate=4000\r\n\x02\x03=\x04\r\nAudioBitRate=96"s,
                 {MemOnly, 0, 4000, 96, "0:30:00"}},
        LoadCase{"VeryLongLine",
                 "[Default]\r\nJunk=" + std::string(1 << 20, '#') + "\r\nVideoBitRate=4000\r\n",
                 {MemOnly, 0, 4000, 128, "0:30:00"}},
        // a bad value keeps its control as designed and shows its error; every other key still counts
        LoadCase{"EmptyCapacity",
                 "[Default]\r\nRadioBRA=1\r\nMemorySize=\r\nVideoBitRate=5000\r\nRecordTime=1:00:00\r\n",
                 {{false, false, true, false}, 0, 5000, 128, "1:00:00", {"'' は浮動小数点数ではありません."}}},
        LoadCase{"WordAsCapacity",
                 "[Default]\r\nRadioBRA=1\r\nMemorySize=abc\r\nVideoBitRate=5000\r\n",
                 {{false, false, true, false}, 0, 5000, 128, "0:30:00", {"'abc' は浮動小数点数ではありません."}}},
        LoadCase{"BadCapacityAmongGoodValues",
                 "[Default]\r\nMemorySize=1,5x\r\nVideoBitRate=5000\r\nAudioBitRate=192\r\nRecordTime=02:00:00\r\n",
                 {MemOnly, 0, 5000, 192, "2:00:00", {"'1,5x' は浮動小数点数ではありません."}}},
        LoadCase{"HoursBeyondTheDay",
                 "[Default]\r\nRadioBRV=1\r\nMemorySize=4700\r\nVideoBitRate=5000\r\nAudioBitRate=96\r\n"
                 "RecordTime=25:00:00\r\n",
                 {{false, true, false, false}, 4700, 5000, 96, "0:30:00", {"'25:00:00' は時刻ではありません."}}},
        LoadCase{"EmptyTime",
                 "[Default]\r\nRecordTime=\r\n",
                 {MemOnly, 0, 1000, 128, "0:30:00", {"'' は時刻ではありません."}}},
        LoadCase{"BothConversionsBad",
                 "[Default]\r\nRecordTime=1:60\r\nAudioBitRate=64\r\nMemorySize=4,7\r\nRadioBRV=1\r\n",
                 {{false, true, false, false},
                  0,
                  1000,
                  64,
                  "0:30:00",
                  {"'4,7' は浮動小数点数ではありません.", "'1:60' は時刻ではありません."}}},
        LoadCase{
            "LongBadCapacity",
            "[Default]\r\nMemorySize=" + std::string(1 << 20, '9') + "x\r\nAudioBitRate=64\r\n",
            {MemOnly,
             0,
             1000,
             64,
             "0:30:00",
             {"'9999999999999999999999999999999999999999999999999999999999999999…' は浮動小数点数ではありません."}}},
        // line ends and quotes as hand-edited files have them
        LoadCase{"CarriageReturnsOnly",
                 "[Default]\rRadioBRV=1\rMemorySize=4700\rVideoBitRate=5000\rRecordTime=1:00:00\r",
                 {{false, true, false, false}, 4700, 5000, 128, "1:00:00"}},
        LoadCase{"QuotedValues",
                 "[Default]\r\nVideoBitRate=\"2000\"\r\nMemorySize=\"4700\"\r\nRadioBRA='1'\r\n"
                 "RecordTime='1:00:00'\r\n",
                 {{false, false, true, false}, 4700, 2000, 128, "1:00:00"}}),
    CaseName{});

// Runs once for each way the settings path can be taken by something other than a normal settings
// file.
class OddSettingsFileTest : public ::testing::TestWithParam<OddFileCase> {};

// Loading treats such a path like a missing file and stays silent; the error comes only when the
// calculation tries to save.
TEST_P(OddSettingsFileTest, LoadsTheDefaultsAndSavingShowsTheWriteError)
{
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("Quorvane.ini"));
    // Has to stand there before the window is created, because the window reads its settings at
    // creation.
    MakeOddFile(GetParam().kind, path);
    ShownWindow w(std::nullopt, path);
    EXPECT_EQ(RadiosOf(*w.window), MemOnly);
    EXPECT_EQ(w->nvaRateV->Value(), 1000);
    EXPECT_TRUE(w.dialogs.errors.empty());

    w.ClickCalculate();

    // The result reaches the control although the save fails. The control shows one decimal, where
    // a saved file would hold 254.640625029644.
    EXPECT_EQ(w->nvaMem->Text(), QStringLiteral("254.6"));
    EXPECT_EQ(w.dialogs.errors,
              (std::vector<ErrorBox>{{QStringLiteral("quorvane_tests"), path + QStringLiteral(" に書き込めません.")}}));
    // The failed save must neither remove nor replace what stands at the path.
    EXPECT_TRUE(IsOddFile(GetParam().kind, path));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddSettingsFileTest, ::testing::ValuesIn(OddFiles), CaseName{});

// The load table compares only the picker's text; this one compares the full value, day included.
TEST(LoadSettings, AFailedTimeLeavesThePickerOnItsDesignedValue)
{
    // One past the last hour of a day, so the text is refused rather than wrapped to 0:00.
    ShownWindow w(QByteArray("[Default]\r\nRecordTime=24:00\r\n"));
    // The value counts days, the fraction being the time: 0.0208333333 × 24 h is half an hour, the
    // 0:30:00 the picker shows. A changed day would fail here too.
    EXPECT_EQ(w->dtpRecTime->DateTime(), 38102.0208333333);
    EXPECT_EQ(w.dialogs.errors.size(), 1u);
}

// A file before the calculation and its exact bytes afterwards.
struct SaveCase {
    std::string name;
    std::optional<std::string> ini; // empty: no file
    std::string saved;
};

class SaveSettingsTest : public ::testing::TestWithParam<SaveCase> {};

// The window first loads the case's file, so a key it lacks is saved with its default, unless the
// calculation replaces that value.
TEST_P(SaveSettingsTest, WritesTheEightKeysInPlace)
{
    const auto &c = GetParam();
    ShownWindow w(c.ini ? std::optional(QByteArray::fromStdString(*c.ini)) : std::nullopt);

    w.ClickCalculate();

    // Compares the whole file, so line ends, key order and untouched lines all count.
    EXPECT_EQ(ReadBytes(w.iniPath), QByteArray::fromStdString(c.saved));
    EXPECT_TRUE(w.dialogs.errors.empty());
}

// Keys already in the section keep their place but get the standard spelling, so radiomem becomes
// RadioMem. Missing ones follow the section's last filled line, in the order FirstStart shows; in
// OtherLinesKept they go after Extra=keep and before the blank line. RadioMem=7 under [Other] is
// left alone. With no button checked the time is what gets calculated: in NoSelection a capacity
// of 0 turns 0:30:00 into 00:00:00.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveSettingsTest,
    ::testing::Values(
        SaveCase{"FirstStart", std::nullopt,
                 "[Default]\r\nRadioMem=1\r\nRadioBRV=0\r\nRadioBRA=0\r\nRadioTime=0\r\nMemorySize=254.640625029644\r\n"
                 "VideoBitRate=1000\r\nAudioBitRate=128\r\nRecordTime=00:30:00\r\n"},
        // every other line stays, keys are replaced where they stand, 0:30:00 comes back as 00:30:00
        SaveCase{"OtherLinesKept",
                 "; mine\n[Other]\nRadioMem=7\n\n[default]\nradiomem=1\nRecordTime=0:30:00\nExtra=keep\n\n[Last]\nX=1",
                 "; mine\n[Other]\nRadioMem=7\n\n[default]\nRadioMem=1\r\nRecordTime=00:30:00\r\nExtra=keep\n"
                 "RadioBRV=0\r\nRadioBRA=0\r\nRadioTime=0\r\nMemorySize=254.640625029644\r\nVideoBitRate=1000\r\n"
                 "AudioBitRate=128\r\n\n[Last]\nX=1"},
        SaveCase{"VideoRateTruncated", "[Default]\r\nRadioBRV=1\r\nMemorySize=4700\r\nRecordTime=1:00:00\r\n",
                 "[Default]\r\nRadioBRV=1\r\nMemorySize=4700\r\nRecordTime=01:00:00\r\nRadioMem=0\r\nRadioBRA=0\r\n"
                 "RadioTime=0\r\nVideoBitRate=10356\r\nAudioBitRate=128\r\n"},
        SaveCase{"NoSelection", "[Default]\r\nRadioMem=0\r\nRadioBRV=0\r\nRadioBRA=0\r\nRadioTime=0\r\n",
                 "[Default]\r\nRadioMem=0\r\nRadioBRV=0\r\nRadioBRA=0\r\nRadioTime=0\r\nMemorySize=0\r\n"
                 "VideoBitRate=1000\r\nAudioBitRate=128\r\nRecordTime=00:00:00\r\n"},
        // written lines end in CR LF, the lines around them keep their lone CRs, and no key is written twice
        SaveCase{"CarriageReturnsOnly", "[Default]\rRadioMem=1\rMemorySize=0\rExtra=keep\r[Last]\rX=1",
                 "[Default]\rRadioMem=1\r\nMemorySize=254.640625029644\r\nExtra=keep\rRadioBRV=0\r\nRadioBRA=0\r\n"
                 "RadioTime=0\r\nVideoBitRate=1000\r\nAudioBitRate=128\r\nRecordTime=00:30:00\r\n[Last]\rX=1"},
        SaveCase{"TinyCapacityInEForm",
                 "[Default]\r\nMemorySize=0.00001\r\nRadioMem=0\r\nVideoBitRate=0\r\n"
                 "AudioBitRate=1\r\nRecordTime=0:00:00\r\n",
                 "[Default]\r\nMemorySize=1E-5\r\nRadioMem=0\r\nVideoBitRate=0\r\nAudioBitRate=1\r\n"
                 "RecordTime=00:00:00\r\nRadioBRV=0\r\nRadioBRA=0\r\nRadioTime=0\r\n"}),
    CaseName{});

// Nine lines are the section header and the eight keys. The inputs are set through the controls
// instead of a file, and the time is the result: 02:01:03, with the hour padded to two digits in
// the file.
TEST(SaveSettings, TheRecordTimeOfTheWorkedExampleGivesTheNineLineFile)
{
    ShownWindow w;
    QTest::mouseClick(w->rabRecTime, Qt::LeftButton);
    w->nvaMem->SetValue(4700);
    w->nvaRateV->SetValue(5000);
    w->nvaRateA->SetValue(192);

    w.ClickCalculate();

    EXPECT_EQ(ReadBytes(w.iniPath), QByteArray("[Default]\r\nRadioMem=0\r\nRadioBRV=0\r\nRadioBRA=0\r\nRadioTime=1\r\n"
                                               "MemorySize=4700\r\nVideoBitRate=5000\r\nAudioBitRate=192\r\n"
                                               "RecordTime=02:01:03\r\n"));
}

// Saving and loading have to agree on names and formats; a full round trip shows it without naming
// either.
TEST(SaveSettings, AReloadedWindowShowsWhatWasSaved)
{
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("Quorvane.ini"));
    {
        ShownWindow w(std::nullopt, path);
        QTest::mouseClick(w->rabRateV, Qt::LeftButton);
        w->nvaMem->SetValue(4700);
        w->nvaRateA->SetValue(96);
        w.ClickCalculate();
    }
    // Same path, and again no content given, so this window reads what the first one saved.
    ShownWindow w(std::nullopt, path);
    EXPECT_TRUE(w->rabRateV->isChecked());
    EXPECT_FALSE(w->rabMem->isChecked());
    EXPECT_EQ(w->nvaMem->Value(), 4700);
    // The video rate was calculated, not entered. The comma belongs to the control's display; the
    // file holds plain digits, as VideoBitRate=10356 in the save cases shows.
    EXPECT_EQ(w->nvaRateV->Text(), QStringLiteral("20,881"));
    EXPECT_EQ(w->nvaRateA->Value(), 96);
    // Never touched here: the default goes out as 00:30:00 and returns without the padding.
    EXPECT_EQ(w->dtpRecTime->text(), QStringLiteral("0:30:00"));
}
