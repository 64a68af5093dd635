// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include "Exception.h"
#include "FileNames.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <new>
#include <stdexcept>
#include <utility>

namespace rtl {

namespace {
// Tells the user of an exception or a plain text, through a modal box or through an installed
// function. ShowException and ShowMessage consult one shared set of hooks at every call, so
// SetDialogHooks acts from the next box on. An empty member leaves its box real.
DialogHooks &hooks()
{
    static DialogHooks installed;
    return installed;
}
} // namespace

QString ApplicationTitle()
{
    return QFileInfo(ChangeFileExt(QCoreApplication::applicationFilePath(), QString())).fileName();
}

namespace {
// The library's own texts ("std::bad_alloc") mean nothing to the user.
QString messageOf(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->message();
    // A length_error, thrown when a container is asked for more than it can ever hold, counts as
    // lack of memory too.
    if (dynamic_cast<const std::bad_alloc *>(&error) || dynamic_cast<const std::length_error *>(&error))
        return QCoreApplication::translate("rtl", "メモリが不足しています");
    return QCoreApplication::translate("rtl", "予期しないエラーが発生しました");
}
} // namespace

void ShowException(const std::exception &error)
{
    QString text = messageOf(error);
    // back() needs a non-empty text. "計算できません" gains a "."; a text ending in "." or "!" stays.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    if (hooks().error)
        hooks().error(ApplicationTitle(), text);
    else
        QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), text, QMessageBox::Ok);
}

void ShowMessage(const QString &text)
{
    if (hooks().message)
        hooks().message(text);
    else
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

DialogHooks SetDialogHooks(DialogHooks replacement)
{
    return std::exchange(hooks(), std::move(replacement));
}

} // namespace rtl
