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
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace {

// Starts the program either as a window or as a command that answers on the terminal.
// ReadCommandLine() decides which before an application object exists, and returns the window's
// starting values or a function that gives the answer. main() then creates the matching
// application object and installs the translations. For an answer it reads the command line a
// second time, so that the texts come out translated; reading must therefore have no effect of its
// own, and all printing waits inside the returned function.
[[noreturn]] void ExitWithUsageError(const QString &problem)
{
    const QString name = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), qPrintable(problem),
                 qPrintable(QCoreApplication::translate("Quorvane", "%1 --help で使い方を表示します。").arg(name)));
    // This ends the process without destroying the local objects of the functions still running,
    // so nothing up the call chain may depend on its destructor.
    std::exit(EXIT_FAILURE);
}

// Qt's own options, which QApplication takes out of the arguments; named here so that they are not unknown.
QList<QCommandLineOption> QtOwnOptions()
{
    QList<QCommandLineOption> options;
    // These take a value, and the parser has to know it: otherwise the "xcb" of "-platform xcb"
    // would count as a recording to open.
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

// Prints an answer on the terminal and gives the exit status, or exits itself.
using TerminalAnswer = std::function<int()>;

TerminalAnswer UsageErrorAnswer(const QString &problem)
{
    // The problem is captured by copy because the answer runs after this function has returned.
    // The return type is spelled out since the body never returns, and would otherwise be deduced
    // as void.
    return [problem]() -> int { ExitWithUsageError(problem); };
}

// What the window opens with, or what --help, --version, --info, --compute or a wrong command line answer on the
// terminal. Needs no application object; its texts are translated under one.
std::variant<WindowStart, TerminalAnswer> ReadCommandLine(const QStringList &arguments)
{
    // Shared, because the answers for help and version use the parser after this function has
    // ended, and a std::function must be copyable while a parser is not.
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
        QCoreApplication::translate("Quorvane",
                                    "KIND（ts, m2ts, ps, mp4, mkv）のファイルとして記憶容量を計算します。"),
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

    // parse() only reports a failure, where process() would print it and exit at once, before the
    // translations are there. A wrong command line is refused even when it also asks for help.
    if (!parser->parse(arguments))
        return UsageErrorAnswer(parser->errorText());
    const QStringList files = parser->positionalArguments();
    // showHelp() and showVersion() end the process themselves, hence the explicit return type
    // without a return.
    if (parser->isSet(help))
        return [parser]() -> int { parser->showHelp(); };
    if (parser->isSet(version))
        return [parser]() -> int { parser->showVersion(); };
    const bool computing = parser->isSet(compute);
    if (computing && parser->isSet(info))
        return UsageErrorAnswer(QCoreApplication::translate("Quorvane", "--info と --compute は一緒に使えません。"));
    // These options mean something only in a calculation, so without one the first of them found
    // is refused rather than silently ignored.
    for (const QCommandLineOption &option : {capacity, video, audio, time, from, container, fps}) {
        if (!computing && parser->isSet(option))
            return UsageErrorAnswer(QCoreApplication::translate("Quorvane", "--%1 は --compute と一緒に使います。")
                                        .arg(option.names().constFirst()));
    }
    // A calculation takes its recordings through --from, never as plain arguments.
    if (computing && !files.isEmpty())
        return UsageErrorAnswer(
            QCoreApplication::translate("Quorvane", "余分な引数があります: %1").arg(files.join(u' ')));
    if (computing) {
        // Tells an option that is absent from one given with an empty text, which still counts as
        // given.
        const auto given = [&](const QCommandLineOption &option) {
            return parser->isSet(option) ? std::optional(parser->value(option)) : std::nullopt;
        };
        // The values are matched to the members by position, and several share a type, so a
        // swapped pair would still compile.
        const ComputeArguments asked{parser->value(compute), given(capacity), given(video), given(audio),
                                     given(time),            given(container), given(fps), parser->values(from)};
        return [asked] {
            try {
                return PrintComputation(asked);
            } catch (const UsageError &error) {
                // Wrong arguments that show up only during the calculation end like those found by
                // the parser, with the hint at --help.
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
    // An empty name must be refused here, because in WindowStart it stands for the usual place.
    if (parser->isSet(settings) && settingsFile.isEmpty())
        return UsageErrorAnswer(
            QCoreApplication::translate("Quorvane", "--settings に設定ファイルの名前がありません。"));
    return WindowStart{settingsFile, files};
}

} // namespace

int main(int argc, char *argv[])
{
    // Name and version are static properties, so they can be set before any application object;
    // the messages and --version use them.
    QApplication::setApplicationName(QStringLiteral(QUORVANE_PRODUCT));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // Declared ahead of both application objects, and so destroyed after whichever of them is
    // created.
    Translations translations;
    QStringList arguments;
    // QCoreApplication::arguments() would need an application object, so the list is made by hand.
    // It keeps the program's name first, where the parser expects it.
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

    // QApplication removes its own options from argc and argv only now, after the list was copied,
    // which is why the parser had to know them.
    QApplication app(argc, argv);
    translations.Install();
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    // Read as PNG alone: a reader that may guess the format asks every image format plugin first, which loads
    // them all (and libjpeg) at start.
    QImageReader icon(QStringLiteral(":/Quorvane.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    // A relative path is resolved now, so a later change of the working directory cannot redirect
    // the settings.
    TfrmMain frmMain(start.settingsFile.isEmpty() ? SettingsFilePath()
                                                  : QFileInfo(start.settingsFile).absoluteFilePath());
    frmMain.show();
    if (!start.recordings.isEmpty()) {
        // Queued, so the recordings are loaded once the event loop runs and the window is already
        // up. Guarded() is there because an exception must not travel through Qt's event loop.
        // Capturing by reference is enough, as both objects live until exec() returns.
        QMetaObject::invokeMethod(
            &frmMain, [&] { rtl::Guarded([&] { frmMain.LoadRecordings(start.recordings); }); }, Qt::QueuedConnection);
    }
    return app.exec();
}
