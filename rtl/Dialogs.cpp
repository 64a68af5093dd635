#include "Dialogs.h"

#include "Exception.h"
#include "FileNames.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace rtl {

namespace {
DialogHooks &hooks()
{
    static DialogHooks installed;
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

QString ApplicationTitle()
{
    return QFileInfo(ChangeFileExt(QCoreApplication::applicationFilePath(), QString())).fileName();
}

void ShowException(const std::exception &error)
{
    const auto *own = dynamic_cast<const Exception *>(&error);
    QString text = own ? own->message() : QString::fromLocal8Bit(error.what());
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    if (hooks().error)
        hooks().error(ApplicationTitle(), text);
    else
        QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), text, QMessageBox::Ok);
}

DialogHooks SetDialogHooks(DialogHooks replacement)
{
    return std::exchange(hooks(), std::move(replacement));
}

} // namespace rtl
