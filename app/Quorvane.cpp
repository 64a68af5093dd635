// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "Dialogs.h"
#include "QuorvaneMain.h"
#include "SettingsLocation.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <optional>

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
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowicon",
          "qwindowtitle", "session", "display", "style", "stylesheet", "qmljsdebugger"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    for (const char *name : {"reverse", "widgetcount"})
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption &option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// What the window opens with.
struct WindowStart {
    QString settingsFile; // empty: the usual place
    QStringList recordings; // taken as one set
};

// Answers --help, --version, --info, --compute and a wrong command line on the terminal and exits; otherwise
// returns what the window opens with.
WindowStart ReadCommandLine(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Quorvane", "ビデオ録画時間・記憶容量・ビットレート計算"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Quorvane", "この使い方を表示して終了します。"));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("Quorvane", "製品名とバージョンを表示して終了します。"));
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        QCoreApplication::translate("Quorvane", "設定ファイルとして FILE を読み書きします。"), QStringLiteral("FILE"));
    const QCommandLineOption info(
        QStringLiteral("info"),
        QCoreApplication::translate(
            "Quorvane", "録画ファイル FILE... の再生時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。"));
    const QCommandLineOption compute(
        QStringLiteral("compute"),
        QCoreApplication::translate("Quorvane",
                                    "QUANTITY（capacity, video, audio, time）を残りの値から計算して表示します。"),
        QStringLiteral("QUANTITY"));
    const QCommandLineOption capacity(QStringLiteral("capacity"),
                                      QCoreApplication::translate("Quorvane", "記憶容量（MBytes）"),
                                      QStringLiteral("MB"));
    const QCommandLineOption video(QStringLiteral("video"),
                                   QCoreApplication::translate("Quorvane", "ビデオビットレート（KBit/s）"),
                                   QStringLiteral("KBPS"));
    const QCommandLineOption audio(QStringLiteral("audio"),
                                   QCoreApplication::translate("Quorvane", "音声ビットレート（KBit/s）"),
                                   QStringLiteral("KBPS"));
    const QCommandLineOption time(QStringLiteral("time"),
                                  QCoreApplication::translate("Quorvane", "録画時間（H:MM:SS）"),
                                  QStringLiteral("H:MM:SS"));
    const QCommandLineOption from(
        QStringLiteral("from"),
        QCoreApplication::translate(
            "Quorvane", "指定のない値を録画ファイル FILE から読みます。何度でも指定でき、全部を 1 組として合計します。"),
        QStringLiteral("FILE"));
    const QCommandLineOption container(
        QStringLiteral("container"),
        QCoreApplication::translate("Quorvane",
                                    "KIND（ts, m2ts, ps, mp4, mkv）のファイルとして記憶容量を計算します。"),
        QStringLiteral("KIND"));
    const QCommandLineOption fps(QStringLiteral("fps"),
                                 QCoreApplication::translate("Quorvane", "ビデオのフレームレート（既定 29.97）"),
                                 QStringLiteral("RATE"));
    parser.addOptions({help, version, settings, info, compute, capacity, video, audio, time, from, container, fps});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Quorvane", "値を読み込む録画ファイル（複数は 1 組として合計）"),
        QStringLiteral("[FILE...]"));
    parser.addOptions(QtOwnOptions());
    // Qt's options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        ExitWithUsageError(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    const bool computing = parser.isSet(compute);
    if (computing && parser.isSet(info))
        ExitWithUsageError(QCoreApplication::translate("Quorvane", "--info と --compute は一緒に使えません。"));
    for (const QCommandLineOption &option : {capacity, video, audio, time, from, container, fps}) {
        if (!computing && parser.isSet(option))
            ExitWithUsageError(QCoreApplication::translate("Quorvane", "--%1 は --compute と一緒に使います。")
                                   .arg(option.names().constFirst()));
    }
    if (computing && !files.isEmpty())
        ExitWithUsageError(QCoreApplication::translate("Quorvane", "余分な引数があります: %1").arg(files.join(u' ')));
    if (computing || parser.isSet(info)) {
        const auto given = [&](const QCommandLineOption &option) {
            return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
        };
        try {
            if (computing) {
                std::exit(PrintComputation({parser.value(compute), given(capacity), given(video), given(audio),
                                            given(time), given(container), given(fps), parser.values(from)}));
            }
            if (files.isEmpty())
                ExitWithUsageError(
                    QCoreApplication::translate("Quorvane", "--info に録画ファイルの名前がありません。"));
            std::exit(PrintRecordings(files));
        } catch (const UsageError &error) {
            ExitWithUsageError(error.message());
        }
    }
    const QString settingsFile = parser.value(settings);
    if (parser.isSet(settings) && settingsFile.isEmpty())
        ExitWithUsageError(QCoreApplication::translate("Quorvane", "--settings に設定ファイルの名前がありません。"));
    return {settingsFile, files};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(QUORVANE_PRODUCT));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    Translations translations;

    // Read under a core application, before the window system is reached, so that the terminal answers work
    // without a display and in the user's language.
    WindowStart start;
    {
        const QCoreApplication terminal(argc, argv);
        translations.Install();
        start = ReadCommandLine(argc, argv);
    }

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
