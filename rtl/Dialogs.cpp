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
// Both the reader and the setter go through this one reference; being a local static, the hook is
// constructed on first use.
decltype(DialogHooks::error) &errorHook()
{
    static decltype(DialogHooks::error) installed;
    return installed;
}
} // namespace

QString ApplicationTitle()
{
    // For a program at "/opt/tool.bin" this gives "tool".
    return QFileInfo(ChangeFileExt(QCoreApplication::applicationFilePath(), QString())).fileName();
}

namespace {
// The library's own texts ("std::bad_alloc") mean nothing to the user.
QString messageOf(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->message();
    if (dynamic_cast<const std::bad_alloc *>(&error) || dynamic_cast<const std::length_error *>(&error))
        return QStringLiteral("メモリが不足しています");
    return QStringLiteral("予期しないエラーが発生しました");
}
} // namespace

void ShowException(const std::exception &error)
{
    QString text = messageOf(error);
    // Compares character codes: a text ending in a letter gets a period, one ending in ".", "!" or
    // ")" stays as it is. The empty check must come first, since back() needs a character.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    if (errorHook())
        errorHook()(ApplicationTitle(), text);
    else
        QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), text, QMessageBox::Ok);
}

DialogHooks SetDialogHooks(DialogHooks replacement)
{
    // Returns the previous hook, so a caller can put it back later; installing an empty one brings
    // back the message box.
    return {std::exchange(errorHook(), std::move(replacement.error))};
}

} // namespace rtl
