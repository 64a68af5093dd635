// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "Dialogs.h"
#include "QuorvaneMain.h"
#include "SettingsLocation.h"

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
    std::fprintf(stderr, "%s: %s\n%s --help で使い方を表示します。\n", qPrintable(name), qPrintable(problem),
                 qPrintable(name));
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

QString Tr(const char *text)
{
    return QCoreApplication::translate("main", text);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(QUORVANE_PRODUCT));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ビデオ録画時間・記憶容量・ビットレート計算"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この使い方を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("製品名とバージョンを表示して終了します。"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("設定ファイルとして FILE を読み書きします。"),
                                      QStringLiteral("FILE"));
    const QCommandLineOption info(QStringLiteral("info"),
                                  Tr("録画ファイル FILE... の再生時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。"));
    const QCommandLineOption compute(
        QStringLiteral("compute"),
        Tr("QUANTITY（capacity, video, audio, time）を残りの値から計算して表示します。"),
        QStringLiteral("QUANTITY"));
    const QCommandLineOption capacity(QStringLiteral("capacity"), Tr("記憶容量（MBytes）"),
                                      QStringLiteral("MB"));
    const QCommandLineOption video(QStringLiteral("video"), Tr("ビデオビットレート（KBit/s）"),
                                   QStringLiteral("KBPS"));
    const QCommandLineOption audio(QStringLiteral("audio"), Tr("音声ビットレート（KBit/s）"),
                                   QStringLiteral("KBPS"));
    const QCommandLineOption time(QStringLiteral("time"), Tr("録画時間（H:MM:SS）"),
                                  QStringLiteral("H:MM:SS"));
    const QCommandLineOption from(QStringLiteral("from"), Tr("指定のない値を録画ファイル FILE から読みます。"),
                                  QStringLiteral("FILE"));
    parser.addOptions({help, version, settings, info, compute, capacity, video, audio, time, from});
    parser.addPositionalArgument(QStringLiteral("FILE"), Tr("値を読み込む録画ファイル（--info では 1 つ以上）"),
                                 QStringLiteral("[FILE...]"));
    parser.addOptions(QtOwnOptions());
    // Qt's options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    // Read before the window system is reached, so that the terminal answers work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        ExitWithUsageError(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(help)) {
        const QCoreApplication app(argc, argv); // names the program in the usage line
        parser.showHelp();
    }
    if (parser.isSet(version))
        parser.showVersion();
    const bool computing = parser.isSet(compute);
    if (computing && parser.isSet(info))
        ExitWithUsageError(Tr("--info と --compute は一緒に使えません。"));
    for (const QCommandLineOption &option : {capacity, video, audio, time, from}) {
        if (!computing && parser.isSet(option))
            ExitWithUsageError(Tr("--%1 は --compute と一緒に使います。").arg(option.names().constFirst()));
    }
    if ((computing && !files.isEmpty()) || (!parser.isSet(info) && files.size() > 1))
        ExitWithUsageError(QStringLiteral("余分な引数があります: %1").arg(files.join(u' ')));
    if (computing || parser.isSet(info)) {
        const QCoreApplication app(argc, argv);
        const auto given = [&](const QCommandLineOption &option) {
            return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
        };
        try {
            if (computing) {
                return PrintComputation({parser.value(compute), given(capacity), given(video), given(audio),
                                         given(time), given(from)});
            }
            if (files.isEmpty())
                ExitWithUsageError(Tr("--info に録画ファイルの名前がありません。"));
            return PrintRecordings(files);
        } catch (const UsageError &error) {
            ExitWithUsageError(error.message());
        }
    }
    const QString settingsFile = parser.value(settings);
    if (parser.isSet(settings) && settingsFile.isEmpty())
        ExitWithUsageError(QStringLiteral("--settings に設定ファイルの名前がありません。"));

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Quorvane.png")));

    TfrmMain frmMain(settingsFile.isEmpty() ? SettingsFilePath() : QFileInfo(settingsFile).absoluteFilePath());
    frmMain.show();
    if (!files.isEmpty()) {
        QMetaObject::invokeMethod(
            &frmMain, [&] { rtl::Guarded([&] { frmMain.LoadRecording(files.constFirst()); }); },
            Qt::QueuedConnection);
    }
    return app.exec();
}
