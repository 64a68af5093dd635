// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeScript.h"

#include "DiscSplit.h"
#include "DvdVideo.h"
#include "EncodeLoop.h"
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

// The script does in POSIX awk what EncodeLoop does: it encodes the recordings in EncodeLoop::Order, measures each
// output, redoes a second pass that misses its plan by more than EncodeLoop::Tolerance at the rate corrected by what
// the outputs reached, keeps one the encoder cannot bring up to its rate, turns a copy that leaves the others too
// little into an encode, and plans the recordings to come again on the room left, from the planner's own models
// (ModelsOf) written into it as data. Where it differs:
// - the order is the plan's when the script was written; EncodeLoop orders the rest anew after each output;
// - audio alone is encoded once at its planned rate and kept as it came (AC-3 has only certain rates), the others
//   taking up what it missed; EncodeLoop asks it again corrected, and takes what it showed of the audio encoder
//   into the video's recordings (which the script leaves to each one's own correction);
// - the common factor of a plan is found by bisection, not the planner's walk over its breakpoints;
// - where EncodeLoop raises (an output that still leaves the others less than their floors after
//   EncodeLoop::MaxRedosToFit tries, outputs there already that leave the others no room), the script keeps what it
//   has and the others at their floors, and at the end says by how much the outputs pass the capacity (status 3).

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

// A printf of a translated text on a line of its own, its %1, %2, ... the shell words given in whatever order the
// translation has them; the rest of it is data to printf, its % and \ as they are.
QString Printf(const QString &text, const QStringList &words)
{
    QString format;
    QStringList arguments;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == u'%' && n >= 1 && n <= words.size()) {
            format += u"%s"_s;
            arguments << words[n - 1];
            ++i;
        } else if (text[i] == u'%') {
            format += u"%%"_s;
        } else if (text[i] == u'\\') {
            format += u"\\\\"_s;
        } else {
            format += text[i];
        }
    }
    return (QStringList{u"printf"_s, ShellQuoted(format + u"\\n"_s)} + arguments).join(u' ');
}

// The passes' logs and the state of the loop live in a temporary folder, removed on the way out with the output
// the script was writing; the first ffmpeg run that fails stops it.
const char *const Prologue = R"(set -eu

passes=$(mktemp -d)
writing=
trap 'rm -rf "$passes"; [ -z "$writing" ] || rm -f -- "$writing"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
)";

// The encode loop's arithmetic, from the models and the state (what the outputs so far gave, a line each: done,
// try, ceiling, encode); awk in the C locale, which reads and writes its numbers with a point.
const char *const LoopProgram =
    R"awk(# What the encode loop asks of recording i (step=ask: copy, only or encode, the video's kbit/s and bit/s), what it
# does with the output just made (verdict: keep, ceiling, redo or encode, the output's MB and its plan's) and what
# the finished outputs take of the room (total): from the plan's models, then what the outputs so far gave.
function min(a, b) { return a < b ? a : b }
function max(a, b) { return a > b ? a : b }
function clamp(x, lo, hi) { return x < lo ? lo : x > hi ? hi : x }

function finished(   r, t) {
    t = 0
    for (r = 1; r <= n; r++)
        if (r in done)
            t += done[r]
    return t
}

# the least the recordings other than r still take: each at its floor
function others(r,   s, t) {
    t = 0
    for (s = 1; s <= n; s++)
        if (s != r && !(s in done))
            t += fixed[s] + slope[s] * low[s]
    return t
}

function last(r,   s) {
    for (s = 1; s <= n; s++)
        if (s != r && !(s in done))
            return 0
    return 1
}

# the bytes of the recordings to come at the common factor k
function sum(k,   r, t) {
    t = 0
    for (r = 1; r <= n; r++)
        if (!(r in done))
            t += fixed[r] + slope[r] * clamp(k * weight[r], low[r], high[r])
    return t
}

# FitPlan on the recordings to come, on what the finished outputs leave of the capacity less the margin; where
# their floors pass it (lost), each at its floor, and the total says that the set does not fit.
function replan(   r, goal, lo, hi, mid, it, k, v) {
    goal = max(int(target - finished()), 0)
    hi = 0
    for (r = 1; r <= n; r++)
        if (!(r in done) && weight[r] > 0)
            hi = max(hi, high[r] / weight[r])
    lost = sum(0) > goal
    if (lost)
        k = 0
    else if (sum(hi) <= goal)
        k = hi
    else {
        lo = 0
        for (it = 0; it < 200; it++) {
            mid = (lo + hi) / 2
            if (sum(mid) <= goal)
                lo = mid
            else
                hi = mid
        }
        k = lo
    }
    for (r = 1; r <= n; r++) {
        if (r in done)
            continue
        v = k * weight[r]
        kbps[r] = clamp(v, low[r], high[r])
        held[r] = !video[r] ? "-" : kbps[r] >= high[r] ? holder[r] : v < low[r] ? "floor" : "-"
        bytes[r] = fixed[r] + slope[r] * kbps[r]
        copy[r] = copyable[r] && !(r in encode) && (!video[r] || held[r] == "source")
    }
}

# the video rate an output of b bytes reached, as the model counts its other streams
function reached(r, b) { return slope[r] > 0 ? max(0, (b - fixed[r]) / slope[r]) : 0 }

function bounded(got, asked) {
    return asked > 0 && got > 0 ? clamp(got / asked, LeastCorrection, MostCorrection) : 1
}

# What the encoder's outputs reach per kbit/s asked: this recording's own so far, else the set's, each recording's
# last weighed by its length, of the same kind; a copy or a picture the encoder could not bring up says nothing.
function correction(r,   s, t, a, g) {
    a = g = 0
    if (tries[r] > 0) {
        for (t = 1; t <= tries[r]; t++) {
            a += asked[r, t]
            g += reached(r, made[r, t])
        }
        return bounded(g, a)
    }
    for (s = 1; s <= n; s++) {
        t = tries[s] + 0
        if (t == 0 || (s in ceiling) || video[s] != video[r] || mode[s, t] == "copy")
            continue
        a += asked[s, t] * seconds[s]
        g += reached(s, made[s, t]) * seconds[s]
    }
    return bounded(g, a)
}

# The video rate to ask for recording r to reach v: along the line through its own last two encodes at rates apart
# (a second pass may answer a share of the change alone), else corrected by what the outputs reached.
function asking(r, v,   t, one, two, d, slope, a) {
    for (t = tries[r]; t >= 1 && !one; t--)
        if (mode[r, t] != "copy") {
            if (two)
                one = t
            else
                two = t
        }
    d = one ? asked[r, two] - asked[r, one] : 0
    if (d > Tolerance * asked[r, two] || -d > Tolerance * asked[r, two]) {
        slope = (reached(r, made[r, two]) - reached(r, made[r, one])) / d
        a = slope > 0 ? asked[r, two] + (v - reached(r, made[r, two])) / clamp(slope, LeastCorrection, MostCorrection) : 0
        if (a > 0)
            return a
    }
    return v / correction(r)
}

function ask(r,   v) {
    if (copy[r]) {
        printf "copy %.17g 0\n", kbps[r]
        return
    }
    if (!video[r]) {
        print "only 0 0"
        return
    }
    v = kbps[r]
    # the last has the room left to itself: it aims within its tolerance below it, so that the encoder's spread
    # takes it past the room less often
    if (last(r) && held[r] == "-" && slope[r] > 0)
        v = max(0, (bytes[r] * (1 - Tolerance / 2) - fixed[r]) / slope[r])
    v = min(asking(r, v), most[r])
    printf "encode %.17g %.0f\n", v, int(v * 1000)
}

function answer(word, r, b) { printf "%s %.3f %.3f\n", word, b / 1e6, bytes[r] / 1e6 }

function verdict(r,   t, b, redos, miss, a, g, gain) {
    t = tries[r]
    b = made[r, t]
    redos = t - 1
    # never an output that leaves the others less than their floors, while a plan can still hold them; one the
    # encoder gives no less after all is kept, and says nothing of the encoder to the others
    if (!lost && finished() + b + others(r) > target - 1) {
        if (redos >= MaxRedosToFit)
            return answer("ceiling", r, b)
        if (copy[r])
            return answer("encode", r, b)
        if (video[r])
            return answer("redo", r, b)
    }
    if (copy[r] || !video[r])
        return answer("keep", r, b)
    miss = bytes[r] > 0 ? b / bytes[r] - 1 : 0
    a = asked[r, t]
    g = reached(r, b)
    if (miss < -Tolerance && a > 0) {
        gain = !(redos > 0 && a > asked[r, t - 1] * (1 + Tolerance) && g <= reached(r, made[r, t - 1]) * (1 + Tolerance / 2))
        if (!gain || g < FarShort * a)
            return answer("ceiling", r, b)
        # a disc's limit or the encoder's most: no more can be asked
        if (a >= most[r] * (1 - 1e-9))
            return answer("keep", r, b)
    }
    if (miss > Tolerance || miss < -Tolerance) {
        if (redos < MaxRedos)
            return answer("redo", r, b)
        # the last to finish is the set's last chance to fill the room
        if (last(r) && held[r] == "-" && finished() + b < LeastFill * target && redos < MaxRedosToFit)
            return answer("redo", r, b)
    }
    return answer("keep", r, b)
}

function total(   t, over) {
    t = finished()
    if (t <= capacity) {
        printf "fits %.3f %.3f %.1f\n", t / 1e6, capacity / 1e6, (capacity > 0 ? 100 * t / capacity : 100)
        return
    }
    # rounded up to the kB, so that no amount that is over reads as none
    over = (t - capacity) / 1000
    over = over == int(over) ? over : int(over) + 1
    printf "over %.3f %.3f %.3f\n", t / 1e6, capacity / 1e6, over / 1000
}

BEGIN {
    Tolerance = @Tolerance@; MaxRedos = @MaxRedos@; MaxRedosToFit = @MaxRedosToFit@; LeastFill = @LeastFill@
    FarShort = @FarShort@; LeastCorrection = @LeastCorrection@; MostCorrection = @MostCorrection@
}
NR == FNR && /^#/ { next }
NR == FNR && $1 == "room" {
    capacity = $2
    target = $2 * (1 - $3 / 100)
    next
}
NR == FNR {
    n++
    video[n] = $1; seconds[n] = $2; weight[n] = $3; low[n] = $4; high[n] = $5; holder[n] = $6
    fixed[n] = $7; slope[n] = $8; most[n] = $9; copyable[n] = $10
    kbps[n] = $11; bytes[n] = $12; held[n] = $13; copy[n] = $14
    next
}
$1 == "done" && !($2 in done) { done[$2] = $3; replanned = 1 }
$1 == "try" { t = ++tries[$2]; asked[$2, t] = $3; made[$2, t] = $4; mode[$2, t] = $5 }
$1 == "ceiling" { ceiling[$2] = 1 }
$1 == "encode" { encode[$2] = 1; replanned = 1 }
END {
    if (replanned)
        replan()
    if (step == "ask")
        ask(i + 0)
    else if (step == "verdict")
        verdict(i + 0)
    else
        total()
}
)awk";

// The loop over one recording: its output claimed under a temporary name (never over a file there), its runs
// until the loop keeps what they made, measured each time; then renamed, so that a run that is killed leaves no
// part of a file under an output's name.
const char *const LoopFunctions = R"(
: >"$passes/state"

# loop STEP RECORDING
loop() {
    LC_ALL=C awk -v step="$1" -v i="$2" -f "$passes/loop.awk" "$passes/models" "$passes/state"
}

# there RECORDING OUTPUT: an output there already counts at its bytes
there() {
    size=0
    [ ! -f "$2" ] || size=$(($(wc -c <"$2")))
    printf 'done %s %s\n' "$1" "$size" >>"$passes/state"
}

# encode K N RECORDING SOURCE OUTPUT PART
encode() {
    k=$1 n=$2 i=$3 output=$5 part=$6
    printf '%s/%s: %s\n' "$1" "$2" "$4" >&2
    if [ -e "$output" ] || [ -h "$output" ]; then
        printf '%s: %s\n' "$output" @SKIPPED@ >&2
        there "$i" "$output"
        return 0
    fi
    if ! (set -C && : >"$part") 2>/dev/null; then
        @CANNOTCLAIM@ >&2
        exit 1
    fi
    writing=$part
    first=
    while :; do
        asked=$(loop ask "$i")
        set -- $asked
        case $1 in
        encode)
            [ -n "$first" ] || "run_$i" 1 "$3" "$part"
            first=done
            "run_$i" 2 "$3" "$part"
            ;;
        *) "run_$i" "$1" 0 "$part" ;;
        esac
        size=$(($(wc -c <"$part")))
        printf 'try %s %s %s %s\n' "$i" "$2" "$size" "$1" >>"$passes/state"
        verdict=$(loop verdict "$i")
        set -- $verdict
        case $1 in
        redo) @REDO@ >&2 ;;
        encode)
            printf 'encode %s\n' "$i" >>"$passes/state"
            @ENCODE@ >&2
            ;;
        ceiling)
            printf 'ceiling %s\n' "$i" >>"$passes/state"
            break
            ;;
        *) break ;;
        esac
    done
    printf 'done %s %s\n' "$i" "$size" >>"$passes/state"
    if ln -- "$part" "$output" 2>/dev/null; then
        rm -f -- "$part"
    elif [ -e "$output" ] || [ -h "$output" ]; then
        @MEANWHILE@ >&2
        exit 1
    else
        # a file system without hard links (FAT, exFAT)
        mv -f -- "$part" "$output"
    fi
    writing=
}
)";

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

QString HeldWord(Held held)
{
    switch (held) {
    case Held::No:
        return u"-"_s;
    case Held::Floor:
        return u"floor"_s;
    case Held::Source:
        return u"source"_s;
    case Held::VideoLimit:
    case Held::TotalLimit:
    case Held::EncoderLimit:
        break;
    }
    return u"limit"_s;
}

// One recording's line of the models: its own numbers, then the plan's for it.
QString ModelLine(const PlanSource &source, const RecordingModel &model, const PlannedEncode &encode)
{
    const QString holder = !source.hasVideo ? u"-"_s : model.heldHigh == Held::Source ? u"source"_s : u"limit"_s;
    return QStringList{QString::number(int(source.hasVideo)),
                       Number(source.seconds),
                       Number(model.weight),
                       Number(model.low),
                       Number(model.high),
                       holder,
                       Number(model.fixedBytes),
                       Number(model.bytesPerKbps),
                       Number(model.mostKbps),
                       QString::number(int(model.copyable)),
                       Number(encode.videoKbps),
                       Number(encode.bytes),
                       HeldWord(encode.held),
                       QString::number(int(encode.copy))}
               .join(u' ') +
           u'\n';
}

QString Models(const PlanRequest &request, const Plan &plan)
{
    const QList<RecordingModel> models = ModelsOf(request);
    QString text = u"cat >\"$passes/models\" <<'EOF'\n# capacity in bytes, margin in per cent\nroom "_s +
                   QString::number(request.capacityBytes) + u' ' + Number(request.marginPercent) +
                   u"\n# video seconds weight low high holder fixed slope most copyable, the plan: kbps bytes held "
                   u"copy\n"_s;
    for (qsizetype i = 0; i < models.size(); ++i)
        text += ModelLine(request.sources[i], models[i], plan.encodes[i]);
    return text + u"EOF\n"_s;
}

QString Loop()
{
    QString program = QString::fromLatin1(LoopProgram);
    const std::pair<const char *, double> constants[] = {
        {"@Tolerance@", EncodeLoop::Tolerance},
        {"@MaxRedos@", EncodeLoop::MaxRedos},
        {"@MaxRedosToFit@", EncodeLoop::MaxRedosToFit},
        {"@LeastFill@", EncodeLoop::LeastFill},
        {"@FarShort@", EncodeLoop::FarShort},
        {"@LeastCorrection@", EncodeLoop::LeastCorrection},
        {"@MostCorrection@", EncodeLoop::MostCorrection},
    };
    for (const auto &[name, value] : constants)
        program.replace(QLatin1String(name), Number(value));
    return u"cat >\"$passes/loop.awk\" <<'AWK'\n"_s + program + u"AWK\n"_s;
}

QString Functions()
{
    QString functions = QString::fromLatin1(LoopFunctions);
    const std::pair<const char *, QString> texts[] = {
        {"@SKIPPED@",
         ShellQuoted(QCoreApplication::translate("EncodeScript", "すでにあるので、上書きせずにこの録画を飛ばします"))},
        {"@CANNOTCLAIM@",
         Printf(
             QCoreApplication::translate(
                 "EncodeScript", "%1 を作れません。止まった実行が残したものなら、消してからもう一度実行してください"),
             {u"\"$part\""_s})},
        {"@REDO@",
         Printf(QCoreApplication::translate("EncodeScript", "%1/%2: 出力 %3 MB、予測 %4 MB：2 パス目をやり直します"),
                {u"\"$k\""_s, u"\"$n\""_s, u"\"$2\""_s, u"\"$3\""_s})},
        {"@ENCODE@",
         Printf(QCoreApplication::translate("EncodeScript",
                                            "%1/%2: コピーした %3 MB では残りの録画が入らないので、エンコードします"),
                {u"\"$k\""_s, u"\"$n\""_s, u"\"$2\""_s})},
        {"@MEANWHILE@",
         Printf(QCoreApplication::translate("EncodeScript", "%1 が途中でできていたので、書き出した出力を置けません"),
                {u"\"$output\""_s})},
    };
    for (const auto &[name, text] : texts)
        functions.replace(QLatin1String(name), text);
    return functions;
}

// What a run is called in the recording's function: its pass, or how it writes the output.
QString RunName(EncodePass pass)
{
    switch (pass) {
    case EncodePass::First:
        return u"1"_s;
    case EncodePass::Second:
        return u"2"_s;
    case EncodePass::Copy:
        return u"copy"_s;
    case EncodePass::Only:
        break;
    }
    return u"only"_s;
}

// A run's arguments as shell words: the paths quoted, the output the function's third argument, the passes' log in
// the script's temporary folder, the video's rate in bit/s its second.
QString RunCase(const EncodeRun &run, const QString &inputWord, qsizetype index)
{
    QStringList words{u"ffmpeg"_s};
    for (qsizetype a = 0; a < run.arguments.size(); ++a) {
        const EncodeArgument &argument = run.arguments[a];
        switch (argument.path) {
        case EncodePath::None:
            words << (a > 0 && run.arguments[a - 1].text == u"-b:v" ? u"\"$2\""_s : ShellWord(argument.text));
            break;
        case EncodePath::Input:
            words << inputWord;
            break;
        case EncodePath::Output:
            words << u"\"$3\""_s;
            break;
        case EncodePath::PassLog:
            words << QStringLiteral("\"$passes/%1\"").arg(index + 1);
            break;
        }
    }
    return u"    "_s + RunName(run.pass) + u")\n        "_s + words.join(u' ') + u"\n        ;;\n"_s;
}

// run_I PASS VIDEO-BITS OUTPUT: the ffmpeg runs of recording I, a copy's too where the plan may copy it.
QString RecordingRuns(int k, const PlanRequest &request, const Plan &plan, qsizetype index, const RecordingModel &model)
{
    const PlanSource &source = request.sources[index];
    const PlannedEncode &encode = plan.encodes[index];
    const QString inputWord = ShellQuoted(QFileInfo(source.file).absoluteFilePath());
    const RecordingEncode planned = EncodeOf(request, source, PlannedRates(encode));
    const QString comment =
        QCoreApplication::translate("EncodeScript", "%1/%2: ビデオ %3 kbit/s、音声 %4 kbit/s、予測 %5 MB")
            .arg(QString::number(k), QString::number(request.sources.size()),
                 QString::number(std::floor(encode.videoKbps)), QString::number(planned.audioKbps),
                 MBytesNumber(encode.bytes));
    QString runs;
    EncoderRates rates = PlannedRates(encode);
    if (model.copyable) {
        rates.copy = true;
        for (const EncodeRun &run : EncodeOf(request, source, rates).runs)
            runs += RunCase(run, inputWord, index);
    }
    rates.copy = false;
    for (const EncodeRun &run : EncodeOf(request, source, rates).runs)
        runs += RunCase(run, inputWord, index);
    return u"\n# "_s + comment + u"\nrun_"_s + QString::number(index + 1) + u"() {\n    case $1 in\n"_s + runs +
           u"    esac\n}\n"_s;
}

// A DVD-Video's VIDEO_TS and AUDIO_TS made of the outputs with dvdauthor, in a folder of their own until they are
// complete; where dvdauthor is missing or they are there already, the script says so and ends with status 4, the
// outputs being complete.
QString DvdAuthoring(const PlanRequest &request, const QStringList &outputs)
{
    const QString part = u"./.quorvane-dvd.part"_s;
    QStringList files;
    for (const QString &output : outputs)
        files << u"./"_s + output;
    const QString xml = DvdauthorXml(DiscTvSystem(request), DvdTitles(request, files), part);
    const QString noTool = Printf(
        QCoreApplication::translate(
            "EncodeScript", "dvdauthor がないので DVD-Video（VIDEO_TS）は作りません。dvdauthor をインストールして"
                            "もう一度実行すると、できた出力はそのままに作ります"),
        {});
    const QString there = Printf(
        QCoreApplication::translate("EncodeScript", "VIDEO_TS か AUDIO_TS がすでにあるので、DVD-Video は作りません"),
        {});
    const QString made = Printf(QCoreApplication::translate("EncodeScript", "DVD-Video: %1"), {u"\"$PWD/VIDEO_TS\""_s});
    return u"\nif ! command -v dvdauthor >/dev/null 2>&1; then\n    "_s + noTool +
           u" >&2\n    exit 4\nfi\nif [ -e VIDEO_TS ] || [ -e AUDIO_TS ]; then\n    "_s + there +
           u" >&2\n    exit 4\nfi\n"_s + u"rm -rf -- "_s + part + u"\ncat >\"$passes/dvd.xml\" <<'EOF'\n"_s + xml +
           u"EOF\nif ! dvdauthor -x \"$passes/dvd.xml\"; then\n    rm -rf -- "_s + part +
           u"\n    exit 2\nfi\nmv -- "_s + part + u"/AUDIO_TS AUDIO_TS\nmv -- "_s + part +
           u"/VIDEO_TS VIDEO_TS\nrmdir -- "_s + part + u"\n"_s + made + u'\n';
}

QString HowItRuns()
{
    return QCoreApplication::translate(
        "EncodeScript",
        "出力がすでにある録画は飛ばし、その大きさを数えます。ffmpeg が失敗したらそこで止まり、書きかけの出力を"
        "消します。出力の合計が容量を超えたら、そう言って終了コード 3 で終わります。");
}

// What encodes one plan into the folder the shell is in, `folder` as Quorvane sees it.
QString ScriptBody(const PlanRequest &request, const Plan &plan, const QString &folder)
{
    const QList<RecordingModel> models = ModelsOf(request);
    const QList<qsizetype> order = EncodeLoop::Order(request, plan);
    const QStringList outputs = OutputNames(request.sources, request.container, folder);
    const QString count = QString::number(request.sources.size());

    QString script = QString::fromLatin1(Prologue) + u'\n' + Models(request, plan) + Loop() + Functions();
    for (qsizetype k = 0; k < order.size(); ++k)
        script += RecordingRuns(int(k + 1), request, plan, order[k], models[order[k]]);

    // what is there already counts before anything is planned again
    script += u'\n';
    for (const qsizetype i : order) {
        const QString output = ShellQuoted(u"./"_s + outputs[i]);
        script +=
            QStringLiteral("if [ -e %1 ] || [ -h %1 ]; then there %2 %1; fi\n").arg(output, QString::number(i + 1));
    }
    for (qsizetype k = 0; k < order.size(); ++k) {
        const qsizetype i = order[k];
        script += QStringList{u"encode"_s,
                              QString::number(k + 1),
                              count,
                              QString::number(i + 1),
                              ShellQuoted(request.sources[i].file),
                              ShellQuoted(u"./"_s + outputs[i]),
                              ShellQuoted(u"./."_s + outputs[i] + u".part"_s)}
                      .join(u' ') +
                  u'\n';
    }
    script += u"\ntotal=$(loop total 0)\nset -- $total\nif [ \"$1\" = over ]; then\n    "_s +
              Printf(QCoreApplication::translate("EncodeScript", "出力の合計 %1 MB が容量 %2 MB を %3 MB 超えます"),
                     {u"\"$2\""_s, u"\"$3\""_s, u"\"$4\""_s}) +
              u" >&2\n    exit 3\nfi\n"_s +
              Printf(QCoreApplication::translate("EncodeScript", "出力の合計 %1 MB、容量 %2 MB の %3 %"),
                     {u"\"$2\""_s, u"\"$3\""_s, u"\"$4\""_s}) +
              u'\n';
    if (IsDvdVideo(request))
        script += DvdAuthoring(request, outputs);
    return script;
}

} // namespace

QString RefusedOutputPath(const QString &path, const QStringList &recordings)
{
    for (const QString &recording : recordings) {
        if (rtl::SameFile(path, recording))
            return QCoreApplication::translate("EncodeScript", "録画 %1 そのものです")
                .arg(QDir::toNativeSeparators(recording));
    }
    // A FIFO, a device or a folder under the name is never replaced by a file of ours.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QCoreApplication::translate("EncodeScript", "通常のファイルではありません");
    return {};
}

QString EncodeScript(const PlanRequest &request, const Plan &plan)
{
    const QString about = QCoreApplication::translate(
        "EncodeScript", "Quorvane の計画どおり、録画 %1 件を ffmpeg でエンコードし、このスクリプトを実行したフォルダー"
                        "に書き出します。出力ができるたびにその大きさを測り、外れた出力をやり直し、残りの録画を"
                        "残りの容量に合わせ直します。");
    return u"#!/bin/sh\n# "_s + about.arg(request.sources.size()) + u"\n# "_s + HowItRuns() + u'\n' +
           ScriptBody(request, plan, QDir::currentPath());
}

QString DiscsEncodeScript(const QList<DiscPlan> &discs)
{
    qsizetype recordings = 0;
    for (const DiscPlan &disc : discs)
        recordings += disc.request.sources.size();
    const QString about = QCoreApplication::translate(
        "EncodeScript",
        "Quorvane の計画どおり、ディスク %1 枚に分けた録画 %2 件を ffmpeg でエンコードし、このスクリプト"
        "を実行したフォルダーの中のディスクごとのフォルダーに書き出します。ディスクごとに、出力が"
        "できるたびにその大きさを測り、外れた出力をやり直し、そのディスクの残りの録画を残りの容量に"
        "合わせ直します。");
    // each disc in a subshell of its own: its folder, its temporary files, its traps; the first that fails stops all
    QString script =
        u"#!/bin/sh\n# "_s + about.arg(discs.size()).arg(recordings) + u"\n# "_s + HowItRuns() + u"\nset -eu\n"_s;
    for (qsizetype d = 0; d < discs.size(); ++d) {
        const QString name = DiscFolderName(d + 1, discs.size());
        const QString folder = ShellQuoted(name);
        script += u"\n"_s +
                  Printf(QCoreApplication::translate("EncodeScript", "ディスク %1/%2: %3"),
                         {QString::number(d + 1), QString::number(discs.size()), folder}) +
                  u" >&2\nmkdir -p -- "_s + folder + u"\n(\ncd -- "_s + folder + u'\n' +
                  ScriptBody(discs[d].request, discs[d].plan, QDir::current().filePath(name)) + u")\n"_s;
    }
    return script;
}

void WriteEncodeScript(const QString &path, const QString &script, const QStringList &recordings)
{
    const auto refuse = [&](const QString &cause) {
        throw rtl::Exception(QCoreApplication::translate("EncodeScript", "スクリプト %1 を書けません：%2")
                                 .arg(QDir::toNativeSeparators(path), cause));
    };
    if (const QString refused = RefusedOutputPath(path, recordings); !refused.isEmpty())
        refuse(refused);
    if (const int error = rtl::ReplaceFile(path, script.toUtf8(), 0777))
        refuse(rtl::ErrorText(error));
}
