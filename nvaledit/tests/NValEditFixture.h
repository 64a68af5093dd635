// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "CaseName.h"
#include "Messages.h"
#include "QStringPrinter.h"
#include <NValEdit/NValEdit.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

struct DigitState {
    int showWidth = 0;
    int showDecimals = 0;
    bool pointShown = false;
    bool minusShown = false;
    bool operator==(const DigitState &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const DigitState &s)
{
    return os << s.showWidth << '/' << s.showDecimals << '/' << (s.pointShown ? "point" : "no point") << '/'
              << (s.minusShown ? "minus" : "no minus");
}

inline DigitState StateOf(const TNValEdit &e)
{
    const NValTyping t = e.Model().Typing();
    return {t.digits, t.decimals, t.point, t.minus};
}

// A TNValEdit placed on a shown window, as the program uses it.
struct ShownEdit {
    QWidget form;
    TNValEdit *edit;

    ShownEdit()
        : edit(new TNValEdit(&form))
    {
        form.resize(240, 60);
        edit->setGeometry(10, 10, 200, 24);
        form.show();
    }
};

// A TNValEdit between two buttons on an active window, so that focus can come and go by Tab and by mouse.
struct FocusForm {
    QWidget form;
    QPushButton *before;
    TNValEdit *edit;
    QPushButton *after;

    FocusForm()
        : before(new QPushButton(QStringLiteral("before"), &form))
        , edit(new TNValEdit(&form))
        , after(new QPushButton(QStringLiteral("after"), &form))
    {
        form.resize(300, 120);
        before->setGeometry(10, 10, 80, 24);
        edit->setGeometry(10, 44, 200, 24);
        after->setGeometry(10, 78, 80, 24);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        before->setFocus(Qt::OtherFocusReason);
    }

    void TabIn() { QTest::keyClick(before, Qt::Key_Tab); }
    void TabOut() { QTest::keyClick(edit, Qt::Key_Tab); }
    void Click() { QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center()); }
    void Type(const char *characters)
    {
        for (const char *c = characters; *c; ++c)
            QTest::keyClick(edit, *c);
    }
};

// Records the control's beeps and message boxes instead of sounding and showing them.
class MessageRecorder {
public:
    MessageRecorder()
        : previous_(
              nvaledit::SetMessageHooks({[this] { ++beeps; }, [this](const QString &t) { messages.push_back(t); }}))
    {
    }
    ~MessageRecorder() { nvaledit::SetMessageHooks(previous_); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    int beeps = 0;
    std::vector<QString> messages;

private:
    nvaledit::MessageHooks previous_;
};
