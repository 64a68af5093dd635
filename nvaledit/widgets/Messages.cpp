// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace nvaledit {

namespace {
// Sends each beep or message to its installed hook, or to the real Qt call while that hook is
// empty, with one hook set shared by the whole process.
MessageHooks &hooks()
{
    static MessageHooks installed;
    return installed;
}
} // namespace

void MessageBeep()
{
    if (hooks().beep)
        hooks().beep();
    else
        QApplication::beep();
}

void ShowMessage(const QString &text)
{
    if (hooks().message)
        hooks().message(text);
    else
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

MessageHooks SetMessageHooks(MessageHooks replacement)
{
    // Handing back the old set lets the caller reinstall it afterwards.
    return std::exchange(hooks(), std::move(replacement));
}

} // namespace nvaledit
