#include "Dialogs.h"

#include "Exception.h"
#include "FileNames.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace rtl {

namespace {
decltype(DialogHooks::error) &errorHook()
{
    static decltype(DialogHooks::error) installed;
    return installed;
}
} // namespace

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
    if (errorHook())
        errorHook()(ApplicationTitle(), text);
    else
        QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), text, QMessageBox::Ok);
}

DialogHooks SetDialogHooks(DialogHooks replacement)
{
    MessageHooks previous = SetMessageHooks({std::move(replacement.beep), std::move(replacement.message)});
    return {std::move(previous.beep), std::move(previous.message),
            std::exchange(errorHook(), std::move(replacement.error))};
}

} // namespace rtl
