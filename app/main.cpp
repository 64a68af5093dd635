// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Dialogs.h"
#include "Options.h"
#include "QuorvaneMain.h"
#include "SettingsLocation.h"
#include "Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(QUORVANE_PRODUCT));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    Translations translations;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // One application object: a core one for an answer on the terminal, which so works without a display and in
    // the user's language, the window's otherwise.
    const std::variant<WindowStart, TerminalAnswer> asked = ReadCommandLine(arguments);
    if (std::holds_alternative<TerminalAnswer>(asked)) {
        const QCoreApplication terminal(argc, argv);
        translations.Install();
        // Read again, now that its texts are translated.
        return std::get<TerminalAnswer>(ReadCommandLine(arguments))();
    }
    const WindowStart start = std::get<WindowStart>(asked);

    QApplication app(argc, argv);
    translations.Install();
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    // Read as PNG alone: a reader that may guess the format asks every image format plugin first, which loads
    // them all (and libjpeg) at start.
    QImageReader icon(QStringLiteral(":/Quorvane.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    TfrmMain frmMain(start.settingsFile.isEmpty() ? SettingsFilePath()
                                                  : QFileInfo(start.settingsFile).absoluteFilePath());
    frmMain.show();
    if (!start.recordings.isEmpty()) {
        QMetaObject::invokeMethod(
            &frmMain, [&] { rtl::Guarded([&] { frmMain.LoadRecordings(start.recordings); }); }, Qt::QueuedConnection);
    }
    return app.exec();
}
