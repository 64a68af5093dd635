// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The error box for an exception that escapes an event handler and the guard around handlers.
#include "DialogRecorder.h"
#include "Dialogs.h"
#include "Exception.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <new>
#include <stdexcept>

// The other tests here expect this same text as the title of their boxes, so renaming the test
// program means changing them too.
TEST(ApplicationTitle, IsTheExecutableNameWithoutFolderAndExtension)
{
    EXPECT_EQ(rtl::ApplicationTitle(), QStringLiteral("quorvane_tests"));
}

// The rule compares the last character with '.', which is 0x2E. '/' (0x2F) lies just above and
// gets a full stop, as letters and kana do; '-' (0x2D) and '!' (0x21) lie below and get none. A
// text that already ends in '.' is not given a second one, and an empty message stays empty.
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
        // A recorder for each case, so that `errors` holds just the box of this case when the
        // whole vector is compared.
        DialogRecorder recorder;
        rtl::ShowException(rtl::Exception(QString::fromUtf8(message)));
        EXPECT_EQ(recorder.errors,
                  (std::vector<ErrorBox>{{QStringLiteral("quorvane_tests"), QString::fromUtf8(shown)}}));
    }
}

// The first handler counts before it throws and the third counts once more, which gives 2: an
// exception ends its own handler but not the ones guarded after it. The text "plain" does not
// reach the user; the general message stands in its place.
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
        // at() throws when no box was recorded, so a missing box fails the test instead of reading
        // past the end.
        return recorder.errors.at(0).text;
    };
    const QString outOfMemory = QStringLiteral("メモリが不足しています.");
    EXPECT_EQ(shown(std::bad_alloc()), outOfMemory);
    EXPECT_EQ(shown(std::bad_array_new_length()), outOfMemory);
    // A container throws length_error when asked to grow beyond its largest size, so it is
    // reported like a failed allocation.
    EXPECT_EQ(shown(std::length_error("vector::_M_realloc_insert")), outOfMemory);
    EXPECT_EQ(shown(std::out_of_range("basic_string::at")), QStringLiteral("予期しないエラーが発生しました."));
}

TEST(ShowException, WithoutHooksShowsAModalCriticalBoxWithOneOkButton)
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer closer;
    // Without hooks ShowException returns only once the box is closed, so the timer has to be
    // running before the call; it fires inside the box's own event loop. The properties are copied
    // before accept(), as the box is not there to be asked after the call.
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
