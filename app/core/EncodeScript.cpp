// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeScript.h"

#include "EncodeSettings.h"
#include "Exception.h"
#include "Files.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The text as one shell word that the shell takes literally: in single quotes, each ' as '\''.
QString ShellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// An option as a shell word: as it is where the shell would take it so, quoted otherwise ("0:a:0?").
QString ShellWord(const QString &option)
{
    const bool plain = !option.isEmpty() && std::ranges::all_of(option, [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-_.,:=+/").contains(c);
    });
    return plain ? option : ShellQuoted(option);
}

// Says which recording this is and claims its output, which the encode then overwrites; false where the output is
// there already, which is kept as it is. The first ffmpeg run that fails stops the script; on the way out it removes
// the output it was writing and the passes' logs.
const char *const Prologue = R"(set -eu

passes=$(mktemp -d)
writing=
trap 'rm -rf "$passes"; [ -z "$writing" ] || rm -f -- "$writing"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# begin K N SOURCE OUTPUT
begin() {
    printf '%s/%s: %s\n' "$1" "$2" "$3" >&2
    if [ -e "$4" ] || [ -h "$4" ] || ! (set -C && : >"$4") 2>/dev/null; then
        printf '%s: %s\n' "$4" %1 >&2
        return 1
    fi
    writing=$4
}
)";

QString Megabytes(double bytes)
{
    return QString::number(bytes / BytesPerMByte, 'f', 1);
}

// One line of the script: its words, already shell words.
QString Line(const QStringList &words)
{
    return QStringLiteral("    ") + words.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

// A run's arguments as shell words: the paths quoted, the passes' log in the script's temporary folder.
QStringList ShellWords(const EncodeRun &run, const QString &inputWord, const QString &outputWord, int k)
{
    QStringList words{u"ffmpeg"_s};
    for (const EncodeArgument &argument : run.arguments) {
        switch (argument.path) {
        case EncodePath::None:
            words << ShellWord(argument.text);
            break;
        case EncodePath::Input:
            words << inputWord;
            break;
        case EncodePath::Output:
            words << outputWord;
            break;
        case EncodePath::PassLog:
            words << QStringLiteral("\"$passes/%1\"").arg(k);
            break;
        }
    }
    return words;
}

QString RecordingPart(int k, const PlanRequest &request, const PlannedEncode &encode, const QString &output)
{
    const QString number = QString::number(k);
    const QString count = QString::number(request.sources.size());
    const PlanSource &source = request.sources[k - 1];
    const RecordingEncode recording = EncodeOf(request, source, PlannedRates(encode));
    const QString inputWord = ShellQuoted(QFileInfo(source.file).absoluteFilePath());
    const QString outputWord = ShellQuoted(QStringLiteral("./") + output);

    const QString plan =
        QCoreApplication::translate("EncodeScript", "%1/%2: ビデオ %3 kbit/s、音声 %4 kbit/s、予測 %5 MB")
            .arg(number, count, QString::number(std::floor(encode.videoKbps)), QString::number(recording.audioKbps),
                 Megabytes(encode.bytes));
    QString part =
        QStringLiteral("\n# ") + plan + QLatin1Char('\n') +
        QStringList{u"if begin"_s, number, count, ShellQuoted(source.file), outputWord + u"; then\n"_s}.join(u' ');
    for (const EncodeRun &run : recording.runs)
        part += Line(ShellWords(run, inputWord, outputWord, k));
    return part + QStringLiteral("    writing=\nfi\n");
}

} // namespace

QString EncodeScript(const PlanRequest &request, const Plan &plan)
{
    const QString about = QCoreApplication::translate(
        "EncodeScript", "Quorvane の計画どおり、録画 %1 件を ffmpeg で計画のレートにエンコードし、"
                        "このスクリプトを実行したフォルダーに書き出します。");
    const QString howItRuns = QCoreApplication::translate(
        "EncodeScript",
        "出力がすでにある録画は飛ばします。ffmpeg が失敗したらそこで止まり、書きかけの出力を消します。");
    const QString skipped =
        QCoreApplication::translate("EncodeScript", "すでにあるので、上書きせずにこの録画を飛ばします");
    QString script = QStringLiteral("#!/bin/sh\n# ") + about.arg(request.sources.size()) + QStringLiteral("\n# ") +
                     howItRuns + QLatin1Char('\n') + QString::fromLatin1(Prologue).arg(ShellQuoted(skipped));
    const QStringList outputs = OutputNames(request.sources, request.container, QDir::currentPath());
    for (int k = 1; k <= request.sources.size(); ++k)
        script += RecordingPart(k, request, plan.encodes[k - 1], outputs[k - 1]);
    return script;
}

void WriteEncodeScript(const QString &path, const QString &script, const QStringList &recordings)
{
    const auto refuse = [&](const QString &cause) {
        throw rtl::Exception(QCoreApplication::translate("EncodeScript", "スクリプト %1 を書けません：%2")
                                 .arg(QDir::toNativeSeparators(path), cause));
    };
    for (const QString &recording : recordings) {
        if (rtl::SameFile(path, recording))
            refuse(QCoreApplication::translate("EncodeScript", "録画 %1 そのものです")
                       .arg(QDir::toNativeSeparators(recording)));
    }
    // A FIFO, a device or a folder under the name is never replaced by a file of ours.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        refuse(QCoreApplication::translate("EncodeScript", "通常のファイルではありません"));
    if (const int error = rtl::ReplaceFile(path, script.toUtf8(), 0777))
        refuse(rtl::ErrorText(error));
}
