// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The plan's table on the terminal: the cells a text takes, names made harmless, and the columns lined up.
#include "TextTable.h"
#include "CaseName.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <string>

// Expected results for laying out text on a terminal, where a character may take two cells, one or
// none. DisplayWidth counts the cells, Printable puts a question mark in place of control
// characters, and TableText pads its columns so that they line up by cells and not by characters.
// The first two are driven by tables of cases; the table's text is compared whole, blanks and line
// ends included.
struct WidthCase {
    std::string name;
    QString text;
    // Cells, not QString's length: 録画 has length 2 and takes 4 cells.
    int cells;
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTest, CountsTheCellsATerminalGives)
{
    EXPECT_EQ(DisplayWidth(GetParam().text), GetParam().cells);
}

// Wide characters count two and the rest one, so ビデオ kbit/s is 3 × 2 + 1 + 6 = 13. A combining
// accent adds nothing to its letter. A surrogate pair must be measured as one character: both rows
// beyond the first 65,536 code points have length 2, yet one takes a single cell and the other
// two.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayWidthTest,
                         ::testing::Values(WidthCase{"Empty", QString(), 0},
                                           WidthCase{"Ascii", QStringLiteral("0:00:04"), 7},
                                           WidthCase{"Kanji", QStringLiteral("録画"), 4},
                                           WidthCase{"Kana", QStringLiteral("ファイル"), 8},
                                           WidthCase{"Mixed", QStringLiteral("ビデオ kbit/s"), 13},
                                           WidthCase{"Hangul", QStringLiteral("녹화"), 4},
                                           WidthCase{"FullwidthParentheses", QStringLiteral("（余裕）"), 8},
                                           // the halfwidth forms follow the fullwidth ones in the same block
                                           WidthCase{"LastFullwidthForm", QStringLiteral("\uFF60"), 2},
                                           WidthCase{"HalfwidthKatakana", QStringLiteral("\uFF71\uFF72"), 2},
                                           WidthCase{"IdeographicSpace", QStringLiteral("\u3000"), 2},
                                           WidthCase{"CombiningAccent", QStringLiteral("e\u0301"), 1},
                                           WidthCase{"Accented", QStringLiteral("café"), 4},
                                           // one character in two UTF-16 units
                                           WidthCase{"MusicalSymbol", QStringLiteral("\U0001D11E"), 1},
                                           WidthCase{"ExtensionBKanji", QStringLiteral("\U00020B9F"), 2}),
                         CaseName{});

struct PrintableCase {
    std::string name;
    QString text;
    QString shown;
};

class PrintableTest : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTest, ShowsControlCharactersAsQuestionMarks)
{
    EXPECT_EQ(Printable(GetParam().text), GetParam().shown);
}

// One question mark stands for one control character, and what follows it stays: without its
// escape character, "[2J" is just text. Delete and the C1 range count as control characters too,
// while blanks and kanji pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, PrintableTest,
    ::testing::Values(PrintableCase{"Plain", QStringLiteral("/media/録画 1.ts"), QStringLiteral("/media/録画 1.ts")},
                      PrintableCase{"Escape", QStringLiteral("\x1b[2J.mp4"), QStringLiteral("?[2J.mp4")},
                      PrintableCase{"LineEndsAndTab", QStringLiteral("a\nb\rc\td"), QStringLiteral("a?b?c?d")},
                      PrintableCase{"Delete", QStringLiteral("a\x7f"), QStringLiteral("a?")},
                      PrintableCase{"C1NextLine", QStringLiteral("a\u0085b"), QStringLiteral("a?b")},
                      PrintableCase{"Nul", QString(QChar(u'\0')) + QStringLiteral("x"), QStringLiteral("?x")}),
    CaseName{});

TEST(TableText, LinesUpColumnsByTheCellsTheirTextTakes)
{
    // The flags go by column, and true sets a column flush right, as for the numbers here.
    const QString table = TableText({{QStringLiteral("ファイル"), QStringLiteral("再生時間"), QStringLiteral("MB")},
                                     {QStringLiteral("a.ts"), QStringLiteral("0:00:04"), QStringLiteral("0.7")},
                                     {QStringLiteral("録画.ts"), QStringLiteral("10:00:00"), QStringLiteral("4690.2")}},
                                    {false, true, true});

    // The columns are 8, 8 and 6 cells wide with two blanks between them. After a.ts come 4 blanks
    // of padding, 2 between the columns and 1 to push the 7 cells of 0:00:04 right, 7 in all.
    EXPECT_EQ(table, QStringLiteral("ファイル  再生時間      MB\n"
                                    "a.ts       0:00:04     0.7\n"
                                    "録画.ts   10:00:00  4690.2\n"));
}

TEST(TableText, EndsNoLineWithBlanks)
{
    // A short last cell and an empty one, in a column set flush left, where padding would show up
    // as blanks at the end of the line.
    const QString table = TableText({{QStringLiteral("合計"), QStringLiteral("2.0 MB")},
                                     {QStringLiteral("そろえたもの"), QStringLiteral("画質")},
                                     {QStringLiteral("x"), QString()}},
                                    {false, false});

    // そろえたもの sets the first column at 12 cells, so 合計 with its 4 is followed by 8 + 2 blanks. The
    // x gets neither padding nor gap, as nothing comes after it.
    EXPECT_EQ(table, QStringLiteral("合計          2.0 MB\n"
                                    "そろえたもの  画質\n"
                                    "x\n"));
    // Without rows there is no text, not even a line end, though the flags still name a column.
    EXPECT_EQ(TableText({}, {false}), QString());
}
