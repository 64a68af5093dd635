// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The error box for an exception that escapes an event handler, the guard around handlers, and how messages
// quote a value.
#include "DateTime.h"
#include "DialogRecorder.h"
#include "Dialogs.h"
#include "Exception.h"
#include "NumberText.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <new>
#include <stdexcept>
#include <string>

TEST(ApplicationTitle, IsTheExecutableNameWithoutFolderAndExtension)
{
    EXPECT_EQ(rtl::ApplicationTitle(), QStringLiteral("quorvane_tests"));
}

TEST(ShowException, AppendsAFullStopWhenTheLastCharacterSortsAfterIt)
{
    const std::pair<const char *, const char *> cases[] = {
        {"エラー：録画時間が小さ過ぎます", "エラー：録画時間が小さ過ぎます."},
        {"abc", "abc."},
        {"/tmp/x.ini", "/tmp/x.ini."},
        {"ends/", "ends/."},
        {"done.", "done."},
        {"done!", "done!"},
        {"a-", "a-"},
        {"", ""},
    };
    for (const auto &[message, shown] : cases) {
        DialogRecorder recorder;
        rtl::ShowException(rtl::Exception(QString::fromUtf8(message)));
        EXPECT_EQ(recorder.errors,
                  (std::vector<ErrorBox>{{QStringLiteral("quorvane_tests"), QString::fromUtf8(shown)}}));
    }
}

TEST(Guarded, ShowsAnEscapingExceptionAndReturns)
{
    DialogRecorder recorder;
    int steps = 0;
    rtl::Guarded([&] {
        ++steps;
        throw rtl::Exception(QStringLiteral("エラー：ビットレートが小さ過ぎます"));
    });
    rtl::Guarded([&] { throw std::runtime_error("plain"); });
    rtl::Guarded([&] { ++steps; });

    EXPECT_EQ(steps, 2);
    EXPECT_EQ(recorder.errors,
              (std::vector<ErrorBox>{
                  {QStringLiteral("quorvane_tests"), QStringLiteral("エラー：ビットレートが小さ過ぎます.")},
                  {QStringLiteral("quorvane_tests"), QStringLiteral("予期しないエラーが発生しました.")}}));
}

TEST(ShowException, GivesTheLibrarysOwnExceptionsAJapaneseMessage)
{
    const auto shown = [](const std::exception &error) {
        DialogRecorder recorder;
        rtl::ShowException(error);
        return recorder.errors.at(0).text;
    };
    const QString outOfMemory = QStringLiteral("メモリが不足しています.");
    EXPECT_EQ(shown(std::bad_alloc()), outOfMemory);
    EXPECT_EQ(shown(std::bad_array_new_length()), outOfMemory);
    EXPECT_EQ(shown(std::length_error("vector::_M_realloc_insert")), outOfMemory);
    EXPECT_EQ(shown(std::out_of_range("basic_string::at")), QStringLiteral("予期しないエラーが発生しました."));
}

struct QuotedCase {
    std::string name;
    QString value;
    QString quoted; // as the conversion messages show it
};

class ConversionMessageTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(ConversionMessageTest, QuotesAShortValueWholeAndALongOneCut)
{
    const auto &c = GetParam();
    const auto message = [](const auto &convert) {
        try {
            convert();
        } catch (const rtl::Exception &e) {
            return e.message();
        }
        return QString();
    };
    // Both are refused for the trailing "x" only, so a cut that is not at the end shows.
    EXPECT_EQ(message([&] { rtl::TextToNumber(c.value); }), c.quoted + QStringLiteral(" は浮動小数点数ではありません"));
    EXPECT_EQ(message([&] { rtl::TextToTime(c.value); }), c.quoted + QStringLiteral(" は時刻ではありません"));
}

const QString Digits63 = QString(63, QLatin1Char('1'));
const QString Clef = QStringLiteral("\U0001D11E"); // two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Lengths, ConversionMessageTest,
    ::testing::Values(QuotedCase{"Short", QStringLiteral("1,5x"), QStringLiteral("'1,5x'")},
                      QuotedCase{"Empty", QString(), QStringLiteral("''")},
                      QuotedCase{"AtTheBound", Digits63 + QLatin1Char('x'), QLatin1Char('\'') + Digits63 + u"x'"},
                      QuotedCase{"OneBeyond", Digits63 + QStringLiteral("1x"), QLatin1Char('\'') + Digits63 + u"1…'"},
                      QuotedCase{"Megabyte", QString(1 << 20, QLatin1Char('9')) + QLatin1Char('x'),
                                 QLatin1Char('\'') + QString(64, QLatin1Char('9')) + u"…'"},
                      QuotedCase{"PairNotSplit", Digits63 + Clef + QLatin1Char('x'),
                                 QLatin1Char('\'') + Digits63 + u"…'"},
                      QuotedCase{"PairBeforeTheCut", QString(62, QLatin1Char('1')) + Clef + QStringLiteral("1x"),
                                 QLatin1Char('\'') + QString(62, QLatin1Char('1')) + Clef + u"…'"}),
    CaseName{});

TEST(ShowException, WithoutHooksShowsAModalCriticalBoxWithOneOkButton)
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible()) {
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                buttons = box->standardButtons();
                box->accept();
            }
        }
    });
    closer.start(10);

    rtl::ShowException(rtl::Exception(QStringLiteral("'abc' は浮動小数点数ではありません")));

    EXPECT_EQ(title, QStringLiteral("quorvane_tests"));
    EXPECT_EQ(text, QStringLiteral("'abc' は浮動小数点数ではありません."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
