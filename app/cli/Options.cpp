// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Options.h"

#include "CommandLine.h"
#include "Containers.h"
#include "DvdVideo.h"
#include "Media.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Turns the command line into either a start of the window or an answer for the terminal.
// ParseCommandLine declares the options, parses the arguments, rejects options that do not belong
// together and returns a request whose values are still text. ReadCommandLine wraps that request
// in a callable, so printing and exiting wait until the caller runs it. Usage problems found while
// parsing and a UsageError thrown by the compute or fit command end alike: a message on standard
// error and a failing exit.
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
    // These take a value, so the parser must know it: without the value name, "xcb" in "-platform
    // xcb" would count as a recording file.
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowicon",
          "qwindowtitle", "session", "display", "style", "stylesheet", "qmljsdebugger"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    // Plain switches. With a value name they would swallow the argument after them, such as a file
    // name.
    for (const char *name : {"reverse", "widgetcount"})
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption &option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// Puts the exit off until the answer is run. The problem is captured by value because the request
// it came from is gone by then.
TerminalAnswer UsageErrorAnswer(const QString &problem)
{
    return [problem]() -> int { ExitWithUsageError(problem); };
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList &arguments)
{
    // Shared because the help and version answers capture the parser and use it after this
    // function has returned.
    const auto parser = std::make_shared<QCommandLineParser>();
    parser->setApplicationDescription(
        QCoreApplication::translate("Quorvane", "ビデオ録画時間・記憶容量・ビットレート計算"));
    // Help and version are ordinary options here, so the parser does not act on them by itself;
    // they are tested after parsing.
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
            "Quorvane", "録画ファイル FILE... の録画時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。"));
    const QCommandLineOption compute(
        QStringLiteral("compute"),
        QCoreApplication::translate("Quorvane",
                                    "QUANTITY（capacity, video, audio, time）を残りの値から計算して表示します。"),
        QStringLiteral("QUANTITY"));
    const QCommandLineOption fit(
        QStringLiteral("fit"),
        QCoreApplication::translate("Quorvane",
                                    "録画ファイル FILE... が記憶容量に収まる各録画のビットレートを計画します。"
                                    "--container がなければ Matroska、--medium dvd, dvd-dl では "
                                    "DVD-Video、bd, bd-dl, bd-xl では Blu-ray です。"));
    const QCommandLineOption capacity(QStringLiteral("capacity"),
                                      QCoreApplication::translate("Quorvane", "記憶容量（MBytes）"),
                                      QStringLiteral("MB"));
    // The names in the help text come from MediumNames(), so a new medium shows up here without an
    // edit. The container and TV system options do the same.
    const QCommandLineOption medium(
        QStringLiteral("medium"),
        QCoreApplication::translate("Quorvane", "ディスク MEDIUM（%1）の記憶容量で計画します。")
            .arg(MediumNames().join(QStringLiteral(", "))),
        QStringLiteral("MEDIUM"));
    const QCommandLineOption capacityOf(
        QStringLiteral("capacity-of"),
        QCoreApplication::translate("Quorvane", "フォルダー PATH の空き容量で計画します。"), QStringLiteral("PATH"));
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
            "Quorvane",
            "指定のない値を録画ファイル FILE から読みます。何度でも指定でき、全部を 1 組として合計します。"),
        QStringLiteral("FILE"));
    const QCommandLineOption container(
        QStringLiteral("container"),
        QCoreApplication::translate("Quorvane", "KIND（%1）のファイルとして記憶容量を計算します。")
            .arg(ContainerNames(AllContainers()).join(QStringLiteral(", "))),
        QStringLiteral("KIND"));
    const QCommandLineOption fps(QStringLiteral("fps"),
                                 QCoreApplication::translate("Quorvane", "ビデオのフレームレート（既定 29.97）"),
                                 QStringLiteral("RATE"));
    const QCommandLineOption same(
        QStringLiteral("same"),
        QCoreApplication::translate("Quorvane", "各録画で揃えるもの: quality（画素あたりのビット数。画面サイズと"
                                                "フレームレートが分かる時の既定）か rate（ビデオビットレート）"),
        QStringLiteral("MODE"));
    const QCommandLineOption margin(
        QStringLiteral("margin"),
        QCoreApplication::translate("Quorvane", "エンコードの誤差のために空けておく記憶容量の割合（既定 1 %）"),
        QStringLiteral("PERCENT"));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("Quorvane", "--fit と --compute の結果を JSON で 1 行ずつ表示します。"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QCoreApplication::translate("Quorvane",
                                    "計画どおりにエンコードする ffmpeg のシェルスクリプトを FILE に書きます。"),
        QStringLiteral("FILE"));
    const QCommandLineOption encode(
        QStringLiteral("encode"),
        QCoreApplication::translate("Quorvane",
                                    "計画どおりに ffmpeg でエンコードし、出力をフォルダー FOLDER に書きます。"
                                    "出力ごとに実際のサイズを測って残りを計画し直し、容量を守ります。"),
        QStringLiteral("FOLDER"));
    const QCommandLineOption image(
        QStringLiteral("image"),
        QCoreApplication::translate("Quorvane",
                                    "エンコードした出力のディスクイメージを FILE に作ります（--medium のディスク。"
                                    "--encode がなければ、出力はイメージができるまで隣の隠しフォルダーに置きます）。"),
        QStringLiteral("FILE"));
    const QCommandLineOption tv(
        QStringLiteral("tv"),
        QCoreApplication::translate("Quorvane",
                                    "DVD-Video のテレビ方式 SYSTEM（%1）。既定は録画のフレームレートの多い方"
                                    "（25 と 50 fps は pal、ほかは ntsc）です。")
            .arg(TvSystemNames().join(QStringLiteral(", "))),
        QStringLiteral("SYSTEM"));
    const QCommandLineOption discs(
        QStringLiteral("discs"),
        QCoreApplication::translate("Quorvane",
                                    "録画を順に --medium のディスク（または --capacity の記憶容量）N 枚に分けます。"
                                    "auto では、どの録画も --least-bpp の画質を保てる最も少ない枚数です。"),
        QStringLiteral("auto|N"));
    const QCommandLineOption leastBpp(
        QStringLiteral("least-bpp"),
        QCoreApplication::translate("Quorvane", "--discs で各録画が保つ最低の画質（ビット/画素。既定は H.264 で "
                                                "0.08、DVD-Video の MPEG-2 で 0.2）"),
        QStringLiteral("BPP"));
    // An option missing from this list is unknown to the parser, and using it on the command line
    // makes parsing fail. The objects stay in use below as keys for isSet() and value().
    parser->addOptions({help,       version, settings, info,   compute, fit,       capacity, medium,
                        capacityOf, video,   audio,    time,   from,    container, fps,      same,
                        margin,     json,    script,   encode, image,   tv,        discs,    leastBpp});
    // This only feeds the help text. The parser does not check the number of files, so each mode
    // tests for that itself below.
    parser->addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Quorvane", "値を読み込む録画ファイル（複数は 1 組として合計）"),
        QStringLiteral("[FILE...]"));
    parser->addOptions(QtOwnOptions());
    // Qt's options are single-dash words ("-platform xcb").
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    // parse() reports failure by returning false, where process() would print and exit, so the
    // error can travel back as a request.
    if (!parser->parse(arguments))
        return UsageProblem{parser->errorText()};
    const QStringList files = parser->positionalArguments();
    // Tested before the rules on combining options, so "--fit --help" shows the help and does not
    // complain about missing files. An unknown option has already failed above, even next to
    // --help.
    if (parser->isSet(help))
        return [parser]() -> int { parser->showHelp(); };
    if (parser->isSet(version))
        return [parser]() -> int { parser->showVersion(); };
    const bool computing = parser->isSet(compute);
    const bool fitting = parser->isSet(fit);
    // Counts the modes given: --info with --fit makes 0 + 1 + 1 = 2 and is refused. Below this
    // point at most one mode is set.
    if (int(computing) + int(fitting) + int(parser->isSet(info)) > 1)
        return UsageProblem{
            QCoreApplication::translate("Quorvane", "--info, --compute, --fit はどれか 1 つだけ使えます。")};
    // Which of --compute and --fit each option goes with.
    struct Belonging {
        // Refers to the option variables of this function; the table lives no longer than the
        // loop.
        const QCommandLineOption &option;
        bool compute;
        bool fit;
    };
    // The first misplaced option in this order is the one reported: --tv and --video without a
    // mode complain about --video. A new option for --compute or --fit needs a row here, or it is
    // silently accepted in the other modes.
    for (const Belonging &belonging : {Belonging{capacity, true, true},
                                       {video, true, false},
                                       {audio, true, true},
                                       {time, true, false},
                                       {from, true, false},
                                       {container, true, true},
                                       {fps, true, false},
                                       {json, true, true},
                                       {medium, false, true},
                                       {capacityOf, false, true},
                                       {same, false, true},
                                       {margin, false, true},
                                       {script, false, true},
                                       {encode, false, true},
                                       {image, false, true},
                                       {tv, false, true},
                                       {discs, false, true},
                                       {leastBpp, false, true}}) {
        // Skips options that are absent or fit the chosen mode. With --compute, --tv passes none
        // of the three tests and goes on to an error, as does --json with --info, where both modes
        // are false.
        if (!parser->isSet(belonging.option) || (computing && belonging.compute) || (fitting && belonging.fit))
            continue;
        const QString name = belonging.option.names().constFirst();
        // The message names the mode the option needs: --fps leads to --compute, --tv to --fit,
        // and --json, good for both, to the last message.
        if (!belonging.fit)
            return UsageProblem{
                QCoreApplication::translate("Quorvane", "--%1 は --compute と一緒に使います。").arg(name)};
        if (!belonging.compute)
            return UsageProblem{QCoreApplication::translate("Quorvane", "--%1 は --fit と一緒に使います。").arg(name)};
        return UsageProblem{
            QCoreApplication::translate("Quorvane", "--%1 は --compute か --fit と一緒に使います。").arg(name)};
    }
    // --compute takes its recordings through --from, so a bare file name is an error here.
    if (computing && !files.isEmpty())
        return UsageProblem{QCoreApplication::translate("Quorvane", "余分な引数があります: %1").arg(files.join(u' '))};
    // Keeps an option that was not given apart from one given with empty text: no --audio is
    // nullopt, "--audio=" is an empty string. The text is not checked here.
    const auto given = [&](const QCommandLineOption &option) {
        return parser->isSet(option) ? std::optional(parser->value(option)) : std::nullopt;
    };
    if (computing) {
        // The values go in by position and many share one type, so two swapped entries would still
        // compile. values() keeps every --from, while value() takes the last: "--video 4000
        // --video 6000" gives 6000.
        return ComputeArguments{
            parser->value(compute), given(capacity), given(video),         given(audio),       given(time),
            given(container),       given(fps),      parser->values(from), parser->isSet(json)};
    }
    if (fitting) {
        if (files.isEmpty())
            return UsageProblem{QCoreApplication::translate("Quorvane", "--fit に録画ファイルの名前がありません。")};
        // Also by position, with many entries of the same type: keep the order in step with
        // FitArguments.
        return FitArguments{files,         given(capacity), given(medium), given(capacityOf),   given(container),
                            given(same),   given(audio),    given(margin), parser->isSet(json), given(script),
                            given(encode), given(image),    given(tv),     given(discs),        given(leastBpp)};
    }
    if (parser->isSet(info)) {
        if (files.isEmpty())
            return UsageProblem{QCoreApplication::translate("Quorvane", "--info に録画ファイルの名前がありません。")};
        return InfoArguments{files};
    }
    // value() is also empty when the option is absent, so isSet() is needed to tell a missing file
    // name from no --settings at all.
    const QString settingsFile = parser->value(settings);
    if (parser->isSet(settings) && settingsFile.isEmpty())
        return UsageProblem{QCoreApplication::translate("Quorvane", "--settings に設定ファイルの名前がありません。")};
    // Without a mode the window opens, and here the list of files may be empty.
    return WindowStart{settingsFile, files};
}

std::variant<WindowStart, TerminalAnswer> ReadCommandLine(const QStringList &arguments)
{
    const CommandLineRequest request = ParseCommandLine(arguments);
    // Wraps a command so that its UsageError becomes the usual message and exit. The try block has
    // to be inside the returned lambda, because the command runs, and throws, only when the answer
    // is called.
    const auto runUsageChecked = [](auto print) -> TerminalAnswer {
        return [print] {
            try {
                return print();
            } catch (const UsageError &error) {
                // Does not return, so the lambda needs no value after the catch.
                ExitWithUsageError(error.message());
            }
        };
    };
    if (const auto *start = std::get_if<WindowStart>(&request))
        return *start;
    if (const auto *problem = std::get_if<UsageProblem>(&request))
        return UsageErrorAnswer(problem->message);
    // The list is copied into the lambda: info points into the local request, which ends with this
    // function. PrintRecordings gives its own status for bad files and goes without the usage
    // wrapper.
    if (const auto *info = std::get_if<InfoArguments>(&request))
        return [files = info->files] { return PrintRecordings(files); };
    // Copies the arguments for the same reason; the inner name hides the pointer.
    if (const auto *asked = std::get_if<ComputeArguments>(&request))
        return runUsageChecked([asked = *asked] { return PrintComputation(asked); });
    if (const auto *asked = std::get_if<FitArguments>(&request))
        return runUsageChecked([asked = *asked] { return PrintFitPlan(asked); });
    // What is left is the help or version answer, already callable. A new kind of request needs
    // its own branch above, or std::get throws here.
    return std::get<TerminalAnswer>(request);
}
