// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Options.h"

#include "CommandLine.h"
#include "Containers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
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

TerminalAnswer UsageErrorAnswer(const QString &problem)
{
    return [problem]() -> int { ExitWithUsageError(problem); };
}

} // namespace

std::variant<WindowStart, TerminalAnswer> ReadCommandLine(const QStringList &arguments)
{
    const auto parser = std::make_shared<QCommandLineParser>();
    parser->setApplicationDescription(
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
        QCoreApplication::translate("Quorvane", "KIND（%1）のファイルとして記憶容量を計算します。")
            .arg(ContainerNames(AllContainers()).join(QStringLiteral(", "))),
        QStringLiteral("KIND"));
    const QCommandLineOption fps(QStringLiteral("fps"),
                                 QCoreApplication::translate("Quorvane", "ビデオのフレームレート（既定 29.97）"),
                                 QStringLiteral("RATE"));
    parser->addOptions({help, version, settings, info, compute, capacity, video, audio, time, from, container, fps});
    parser->addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Quorvane", "値を読み込む録画ファイル（複数は 1 組として合計）"),
        QStringLiteral("[FILE...]"));
    parser->addOptions(QtOwnOptions());
    // Qt's options are single-dash words ("-platform xcb").
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser->parse(arguments))
        return UsageErrorAnswer(parser->errorText());
    const QStringList files = parser->positionalArguments();
    if (parser->isSet(help))
        return [parser]() -> int { parser->showHelp(); };
    if (parser->isSet(version))
        return [parser]() -> int { parser->showVersion(); };
    const bool computing = parser->isSet(compute);
    if (computing && parser->isSet(info))
        return UsageErrorAnswer(QCoreApplication::translate("Quorvane", "--info と --compute は一緒に使えません。"));
    for (const QCommandLineOption &option : {capacity, video, audio, time, from, container, fps}) {
        if (!computing && parser->isSet(option))
            return UsageErrorAnswer(QCoreApplication::translate("Quorvane", "--%1 は --compute と一緒に使います。")
                                        .arg(option.names().constFirst()));
    }
    if (computing && !files.isEmpty())
        return UsageErrorAnswer(
            QCoreApplication::translate("Quorvane", "余分な引数があります: %1").arg(files.join(u' ')));
    if (computing) {
        const auto given = [&](const QCommandLineOption &option) {
            return parser->isSet(option) ? std::optional(parser->value(option)) : std::nullopt;
        };
        const ComputeArguments asked{parser->value(compute), given(capacity), given(video), given(audio),
                                     given(time),            given(container), given(fps), parser->values(from)};
        return [asked] {
            try {
                return PrintComputation(asked);
            } catch (const UsageError &error) {
                ExitWithUsageError(error.message());
            }
        };
    }
    if (parser->isSet(info)) {
        if (files.isEmpty())
            return UsageErrorAnswer(
                QCoreApplication::translate("Quorvane", "--info に録画ファイルの名前がありません。"));
        return [files] { return PrintRecordings(files); };
    }
    const QString settingsFile = parser->value(settings);
    if (parser->isSet(settings) && settingsFile.isEmpty())
        return UsageErrorAnswer(
            QCoreApplication::translate("Quorvane", "--settings に設定ファイルの名前がありません。"));
    return WindowStart{settingsFile, files};
}
