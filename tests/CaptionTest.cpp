// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Every caption of the window, Japanese and English, is drawn whole with each Japanese font a Debian desktop may
// have, at several scale factors, and a system without one is told what to install when the window is Japanese.
// Each case runs quorvane_caption_probe in a child process that sees only the fonts and the language of that case.
#include "QStringPrinter.h"
#include "TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

const char *const LatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FontCase {
    const char *name;
    std::vector<const char *> files; // besides the Latin font every desktop has
    const char *family;              // the Japanese family the window then shows
};

struct ProbeResult {
    int exitCode;
    QString out;
    QString err;
};

// Runs the probe offscreen with a font configuration that holds only `files` and the Latin font, in the C locale
// with `language` (empty for none) as the desktop's UI language.
ProbeResult RunProbe(const TempFolder &folder, const std::vector<const char *> &files, const QString &scale,
                     const QString &language)
{
    QDir(folder.Path(QString())).mkdir(QStringLiteral("fonts"));
    std::vector<const char *> visible = files;
    visible.push_back(LatinFont);
    for (const char *file : visible) {
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(file))) << file << " is missing: run scripts/install-deps";
        QFile::link(QString::fromUtf8(file),
                    folder.Path(QStringLiteral("fonts/") + QFileInfo(QString::fromUtf8(file)).fileName()));
    }
    const QString config = folder.Path(QStringLiteral("fonts.conf"));
    WriteBytes(config, QStringLiteral(
                           "<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                           .arg(folder.Path(QStringLiteral("fonts")), folder.Path(QStringLiteral("cache")))
                           .toUtf8());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(CAPTION_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(60000));
    return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput()),
            QString::fromUtf8(probe.readAllStandardError())};
}

const FontCase Fonts[] = {
    {"IPA",
     {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"},
     "IPAPGothic"},
    {"VLGothic",
     {"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
      "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf"},
     "VL PGothic"},
    {"NotoSansCJK", {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}, "Noto Sans CJK JP"},
};

struct CaptionCase {
    FontCase font;
    const char *scale;
    const char *language; // the probe's translation; empty for the Japanese of the C locale
};

void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << c.font.name << " at " << c.scale << " in " << (*c.language ? c.language : "C");
}

QString LanguageLine(const char *language)
{
    return QStringLiteral("\nlanguage: %1\n").arg(QString::fromUtf8(language));
}

class Captions : public testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, AreDrawnWholeInsideTheirControlAndTheWindowAndUnderNoOtherControl)
{
    const TempFolder folder;
    const ProbeResult result = RunProbe(folder, GetParam().font.files, QString::fromUtf8(GetParam().scale),
                                        QString::fromUtf8(GetParam().language));

    // the probe saw the case's font
    const QString seen = result.out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(seen.startsWith(QStringLiteral("japanese: ")) &&
                seen.contains(QString::fromUtf8(GetParam().font.family)))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(LanguageLine(GetParam().language))) << result.out.toStdString();
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("captions: 11 checked, 0 faults"))) << result.out.toStdString();
    EXPECT_FALSE(result.err.contains(QStringLiteral("fonts-ipafont-gothic"))) << result.err.toStdString();
}

std::vector<CaptionCase> AllCases()
{
    std::vector<CaptionCase> cases;
    for (const char *language : {"", "en"}) {
        for (const FontCase &font : Fonts) {
            for (const char *scale : {"1", "1.5", "2"})
                cases.push_back({font, scale, language});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FontsAndScales, Captions, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<CaptionCase> &row) {
                             std::string scale = row.param.scale;
                             std::replace(scale.begin(), scale.end(), '.', '_');
                             return std::string(*row.param.language ? row.param.language : "C") + "_" +
                                    row.param.font.name + "_" + scale;
                         });

TEST(CaptionsWithoutAJapaneseFont, TheWindowStillOpensAndStandardErrorNamesTheFontPackageOnce)
{
    const TempFolder folder;
    const ProbeResult result = RunProbe(folder, {}, QStringLiteral("1"), QString());

    EXPECT_TRUE(result.out.startsWith(QStringLiteral("japanese: \n"))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("captions: 11 checked"))) << result.out.toStdString();
    EXPECT_EQ(result.err.count(QStringLiteral("fonts-ipafont-gothic")), 1) << result.err.toStdString();
}

// English captions need no Japanese font, so there is nothing to install.
TEST(CaptionsWithoutAJapaneseFont, InEnglishAreDrawnWholeAndNeedNoHint)
{
    const TempFolder folder;
    const ProbeResult result = RunProbe(folder, {}, QStringLiteral("1"), QStringLiteral("en"));

    EXPECT_TRUE(result.out.contains(LanguageLine("en"))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("captions: 11 checked, 0 faults"))) << result.out.toStdString();
    EXPECT_FALSE(result.err.contains(QStringLiteral("fonts-ipafont-gothic"))) << result.err.toStdString();
}

} // namespace
