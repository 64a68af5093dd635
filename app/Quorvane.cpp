// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "QuorvaneMain.h"
#include "SettingsLocation.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void ExitWithUsageError(const QString &problem)
{
    const QString name = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), qPrintable(problem),
                 qPrintable(QCoreApplication::translate("Quorvane", "%1 --help で使い方を表示します。").arg(name)));
    std::exit(EXIT_FAILURE);
}

// Qt's own options, which QApplication takes out of the arguments; named here so that they are not unknown.
QList<QCommandLineOption> QtOwnOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowicon", "qwindowtitle", "session", "display", "style",
                             "stylesheet", "qmljsdebugger"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    for (const char *name : {"reverse", "widgetcount"})
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption &option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// Answers --help, --version and a wrong command line on the terminal and exits; otherwise returns the settings
// file named on the command line, empty for none.
QString ReadCommandLine(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("Quorvane", "ビデオ録画時間・記憶容量・ビットレート計算"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Quorvane", "この使い方を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("Quorvane", "製品名とバージョンを表示して終了します。"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QCoreApplication::translate("Quorvane", "設定ファイルとして FILE を読み書きします。"),
                                      QStringLiteral("FILE"));
    parser.addOptions({help, version, settings});
    parser.addOptions(QtOwnOptions());
    // Qt's options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        ExitWithUsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        ExitWithUsageError(QCoreApplication::translate("Quorvane", "余分な引数があります: %1")
                               .arg(parser.positionalArguments().join(u' ')));
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    const QString settingsFile = parser.value(settings);
    if (parser.isSet(settings) && settingsFile.isEmpty())
        ExitWithUsageError(QCoreApplication::translate("Quorvane", "--settings に設定ファイルの名前がありません。"));
    return settingsFile;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(QUORVANE_PRODUCT));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    Translations translations;

    // Read under a core application, before the window system is reached, so that the terminal answers work
    // without a display and in the user's language.
    QString settingsFile;
    {
        const QCoreApplication terminal(argc, argv);
        translations.Install();
        settingsFile = ReadCommandLine(argc, argv);
    }

    QApplication app(argc, argv);
    translations.Install();
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Quorvane.png")));

    TfrmMain frmMain(settingsFile.isEmpty() ? SettingsFilePath() : QFileInfo(settingsFile).absoluteFilePath());
    frmMain.show();
    return app.exec();
}
