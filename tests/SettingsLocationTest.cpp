// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Where the settings file lives, and the window saving into a per-user folder that does not exist yet.
#include "SettingsLocation.h"
#include "MainWindowFixture.h"
#include "QStringPrinter.h"

#include <string>

struct PlaceCase {
    std::string name;
    SettingsPlace place;
    QString expected;
};

class SettingsFileForTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsFileForTest, PicksTheFile)
{
    EXPECT_EQ(SettingsFileFor(GetParam().place), GetParam().expected);
}

const QString Beside = QStringLiteral("/opt/q/bin/Quorvane.ini");
const QString Home = QStringLiteral("/home/u");
const QString InHome = QStringLiteral("/home/u/.config/Quorvane/Quorvane.ini");
const QString BesideInstalled = QStringLiteral("/usr/bin/Quorvane.ini");

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsFileForTest,
    ::testing::Values(
        // a copied or portable program keeps its file beside it
        PlaceCase{"WritableFolder", {Beside, false, true, {}, Home}, Beside},
        PlaceCase{"ExistingFileInWritableFolder", {Beside, true, true, {}, Home}, Beside},
        // an existing file is used even where it cannot be written: the write error tells the user
        PlaceCase{"ExistingFileInReadOnlyFolder", {Beside, true, false, QStringLiteral("/x"), Home}, Beside},
        // installed where the user cannot write
        PlaceCase{"ConfigInHome", {Beside, false, false, {}, Home}, InHome},
        PlaceCase{"ConfigHomeSet",
                  {Beside, false, false, QStringLiteral("/cfg"), Home},
                  QStringLiteral("/cfg/Quorvane/Quorvane.ini")},
        PlaceCase{"ConfigHomeWithSlash",
                  {Beside, false, false, QStringLiteral("/cfg/"), Home},
                  QStringLiteral("/cfg/Quorvane/Quorvane.ini")},
        PlaceCase{"RelativeConfigHomeIgnored", {Beside, false, false, QStringLiteral("cfg"), Home}, InHome},
        PlaceCase{"HomeWithSlash", {Beside, false, false, {}, QStringLiteral("/home/u/")}, InHome},
        PlaceCase{"RootAsHome",
                  {Beside, false, false, {}, QStringLiteral("/")},
                  QStringLiteral("/.config/Quorvane/Quorvane.ini")},
        // installed under /usr: never beside it, even where the folder is writable (root) or a file stands there
        PlaceCase{"PackageRunByRoot",
                  {BesideInstalled, false, true, {}, QStringLiteral("/root")},
                  QStringLiteral("/root/.config/Quorvane/Quorvane.ini")},
        PlaceCase{
            "LocalInstallRunByRoot", {QStringLiteral("/usr/local/bin/Quorvane.ini"), false, true, {}, Home}, InHome},
        PlaceCase{"LeftoverFileBesideInstalled", {BesideInstalled, true, true, {}, Home}, InHome},
        PlaceCase{"InstalledWithConfigHome",
                  {BesideInstalled, false, true, QStringLiteral("/cfg"), Home},
                  QStringLiteral("/cfg/Quorvane/Quorvane.ini")},
        // only /usr itself counts
        PlaceCase{"FolderNamedLikeUsr",
                  {QStringLiteral("/usrdata/Quorvane.ini"), false, true, {}, Home},
                  QStringLiteral("/usrdata/Quorvane.ini")},
        PlaceCase{"UsrFurtherDown",
                  {QStringLiteral("/home/u/usr/bin/Quorvane.ini"), false, true, {}, Home},
                  QStringLiteral("/home/u/usr/bin/Quorvane.ini")}),
    CaseName{});

TEST(SaveSettings, CreatesTheMissingSettingsFolder)
{
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("config/Quorvane/Quorvane.ini"));
    ShownWindow w(std::nullopt, path);
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("config")))) << "loading creates nothing";

    w.ClickCalculate();

    EXPECT_TRUE(w.dialogs.errors.empty());
    EXPECT_TRUE(ReadBytes(path).startsWith("[Default]\r\nRadioMem=1\r\n"));
}
