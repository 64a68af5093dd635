// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeRunner.h"

#include "ChildProcess.h"
#include "DvdVideo.h"
#include "EncodeFolder.h"
#include "Exception.h"
#include "FfmpegOutput.h"
#include "Files.h"
#include "RecordingReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Where an encode starts: its first pass where it has two, else its only run (audio alone, or a copy).
EncodeStep FirstStep(const PlanRequest &request, qsizetype index, const EncoderRates &rates)
{
    // The rates are needed because the runs depend on them: the same recording can start at
    // another step once its rates change, so Next, StartAhead and OnVerified each ask anew.
    const RecordingEncode encode = EncodeOf(request, request.sources[index], rates);
    if (encode.runs.size() > 1)
        return EncodeStep::First;
    return encode.runs.first().pass == EncodePass::Copy ? EncodeStep::Copy : EncodeStep::Only;
}

// A loop that keeps asking again past this many second passes will not reach its size this way.
constexpr int MaxSecondPasses = 4;
// The lines of a failing ffmpeg's standard error that its error shows.
constexpr int ErrorLines = 10;
// How far an output's duration may be from its recording's.
constexpr double DurationToleranceSeconds = 1;

// A DVD-Video's folders, in the order they go into the folder: VIDEO_TS last, as its being there says the disc is.
const QStringList DiscFolders{u"AUDIO_TS"_s, u"VIDEO_TS"_s};

// What the outputs are encoded for, as the record tells runs apart: their container, the video disc and a
// DVD-Video's TV system.
QString EncodeKind(const PlanRequest &request)
{
    // FinishedFor compares this text as a whole. Changing how it is put together, or a name or
    // caption in it, makes the outputs of earlier runs unknown, and they are encoded again.
    QString kind = ContainerName(request.container);
    if (request.limits)
        kind += u' ' + QString::fromLatin1(request.limits->caption);
    if (IsDvdVideo(request))
        kind += u' ' + QString::fromLatin1(FactsOf(DiscTvSystem(request)).name);
    return kind;
}

QString AbsolutePath(const QString &file)
{
    // Links are resolved so that one recording reached by two paths has one name in the record.
    // canonicalFilePath is empty where the file does not exist, hence the fallback.
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

// The recording being encoded and the run of it that is going.
struct EncodeRunner::Encoding {
    qsizetype index = 0;
    // Counted from 1 for the progress, by how many recordings are done and not by the index.
    int number = 0;
    EncodeStep step = EncodeStep::Only;
    bool again = false; // the loop asked for its second pass anew
    // The rates the current passes were started with. Keep judges the output by them and the
    // record stores them, so they change only when OnVerified starts the recording anew.
    EncoderRates asked;
    RecordingEncode encode;
    int firstPassStreams = -1; // the audio streams the pass log was made with
    // Counts every output that passed the checks in OnVerified, a copy or audio alone too; the
    // limit is MaxSecondPasses.
    int secondPasses = 0;
    // Lets Report add the running share of the current run only until OnProcessEnded has put its
    // full length into doneSeconds_.
    bool counted = false; // the run's seconds are among those done
    FfmpegProgress progress;
    FfmpegErrors errors;
};

EncodeRunner::EncodeRunner(std::unique_ptr<EncodeSchedule> schedule, QString folder, QObject *parent)
    : QObject(parent)
    , schedule_(std::move(schedule))
    , folderPath_(std::move(folder))
{
}

EncodeRunner::~EncodeRunner()
{
    // The programs and the thread are stopped before the members go, as destroying folder_ removes
    // the files they work on. Each is disconnected first, so that its end calls no handler on an
    // object being destroyed; no Ended is emitted this way.
    StopAhead();
    if (process_) {
        process_->disconnect(this);
        KillGroup(*process_);
        process_->waitForFinished();
    }
    if (verifying_) {
        verifying_->disconnect(this);
        // A QThread must not be destroyed while it runs, so the reading back is waited for,
        // however long it takes.
        verifying_->wait();
        delete verifying_;
    }
}

void EncodeRunner::Start()
{
    if (running_)
        return;
    running_ = true;
    cancelled_ = false;
    result_ = {};
    sourceStamps_.clear();
    workSeconds_ = 0;
    doneSeconds_ = 0;
    try {
        Prepare();
    } catch (const rtl::Exception &error) {
        // A refusal ends the run like a later failure: the caller hears of it through Ended, not
        // through an exception.
        Fail(error.message());
        return;
    }
    // Started after Prepare, so that the time left is worked out from encoding time alone.
    clock_.start();
    Next();
}

void EncodeRunner::Cancel()
{
    if (!running_ || cancelled_)
        return;
    // Set before anything is killed: OnProcessEnded, OnVerified and OnAuthored look at it first
    // and end as cancelled, not as failed.
    cancelled_ = true;
    StopAhead();
    // Ends once ffmpeg has, or the output being read back is (or at once where the first pass ahead was waited for).
    if (process_)
        KillGroup(*process_);
    else if (waitingForAhead_)
        End(EncodeEnd::Cancelled);
}

// Everything that can refuse the encodes, before any of them begins.
void EncodeRunner::Prepare()
{
    const PlanRequest &request = schedule_->Request();
    result_.roomBytes = request.capacityBytes;
    ffmpeg_ = QStandardPaths::findExecutable(u"ffmpeg"_s);
    if (ffmpeg_.isEmpty())
        throw rtl::Exception(
            tr("ffmpeg が見つかりません。ffmpeg をインストールしてください（Debian では ffmpeg パッケージ："
               "sudo apt install ffmpeg）"));
    if (IsDvdVideo(request)) {
        dvdauthor_ = QStandardPaths::findExecutable(u"dvdauthor"_s);
        if (dvdauthor_.isEmpty())
            throw rtl::Exception(
                tr("dvdauthor が見つかりません。DVD-Video を作るには dvdauthor をインストールしてください（Debian "
                   "では dvdauthor パッケージ：sudo apt install dvdauthor）"));
    }

    // Kept whole, not only as stamps, because the device and inode numbers are compared with the
    // outputs' names below.
    QList<struct stat> sources;
    for (const PlanSource &source : request.sources) {
        struct stat status {};
        if (::stat(QFile::encodeName(source.file).constData(), &status) != 0) {
            const int error = errno;
            throw rtl::Exception(tr("録画 %1 を読めません：%2").arg(source.file, rtl::ErrorText(error)));
        }
        if (!S_ISREG(status.st_mode))
            throw rtl::Exception(tr("録画 %1 は通常のファイルではありません").arg(source.file));
        sources << status;
        // Taken before the encode starts and written to the record as it is. A recording that
        // changes meanwhile, beyond what Matches tolerates, no longer matches in the next run and
        // is encoded again.
        sourceStamps_ << StampOf(status);
    }

    // Taken after the tools and recordings are checked, so that those refusals leave no work
    // folder behind. From here on the lock is held until End resets folder_.
    folder_ = std::make_unique<EncodeFolder>(folderPath_);
    if (IsDvdVideo(request)) {
        for (const QString &name : DiscFolders) {
            // Links are not followed, so even a link to nothing counts as being there.
            if (folder_->Status(name, false))
                throw rtl::Exception(
                    tr("%1 がすでにあります。DVD-Video をそこには作りません").arg(folder_->FilePath(name)));
        }
    }
    const QString kind = EncodeKind(request);
    QList<std::optional<FinishedOutput>> earlier;
    QStringList claimed; // a recording named twice has two outputs
    for (qsizetype i = 0; i < request.sources.size(); ++i) {
        earlier << folder_->FinishedFor(AbsolutePath(request.sources[i].file), StampOf(sources[i]), kind, claimed);
        if (earlier.last())
            claimed << earlier.last()->output;
    }

    // A name held by a file that is not this plan's output is passed over; one that is a recording or no regular
    // file is refused, as the user may have meant it. Names are told apart without regard to case, as they would be
    // once the outputs are copied onto a USB stick.
    QSet<QString> present;
    for (const QString &name : QDir(folder_->Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        present.insert(name.toCaseFolded());
    QStringList refusals;
    // The function answers whether a name is taken. The name of the recording's own earlier output
    // is free to it, so the recording keeps that name although the file exists.
    outputs_ = OutputNames(request.sources, request.container, folder_->Path(), [&](qsizetype i, const QString &name) {
        if (earlier[i] && earlier[i]->output == name)
            return false;
        // No entry of exactly this name, but one that differs only in case still counts: with
        // Show.mkv in the folder, show.mkv is taken.
        if (!folder_->Status(name, false))
            return present.contains(name.toCaseFolded());
        // Now through the links, as a link to a recording is as much that recording as the file
        // itself. A link to nothing leaves `target` empty and is just a taken name.
        const std::optional<struct stat> target = folder_->Status(name, true);
        // Device and inode together identify a file whatever its path, so hard links are found as
        // well.
        const auto isRecording = [&](const struct stat &source) {
            return source.st_dev == target->st_dev && source.st_ino == target->st_ino;
        };
        if (target && std::ranges::any_of(sources, isRecording))
            refusals << tr("%1 は録画のひとつです。出力をそこには書きません").arg(folder_->FilePath(name));
        else if (target && !S_ISREG(target->st_mode))
            refusals << tr("%1 は通常のファイルではありません。出力をそこには書きません").arg(folder_->FilePath(name));
        return true;
    });
    // Thrown only after all names were tried, so that the user sees every refusal at once.
    if (!refusals.isEmpty())
        throw rtl::Exception(refusals.join(u'\n'));

    // The schedule must know the sizes of the kept outputs before its plan is read below.
    for (qsizetype i = 0; i < request.sources.size(); ++i) {
        if (earlier[i])
            schedule_->Finished(i, earlier[i]->stamp.bytes);
    }
    const Plan &plan = schedule_->Current();
    for (qsizetype i = 0; i < request.sources.size(); ++i) {
        const PlanSource &source = request.sources[i];
        EncodedRecording recording;
        recording.source = source.file;
        // The plan may have fewer encodes than there are recordings; the planned values then keep
        // their defaults.
        if (i < plan.encodes.size()) {
            recording.plannedVideoKbps = plan.encodes[i].videoKbps;
            recording.plannedBytes = plan.encodes[i].bytes;
        }
        if (earlier[i]) {
            recording.output = folder_->FilePath(earlier[i]->output);
            recording.earlier = true;
            recording.askedVideoKbps = earlier[i]->askedVideoKbps;
            recording.videoKbps = earlier[i]->videoKbps;
            recording.bytes = earlier[i]->stamp.bytes;
            result_.totalBytes += recording.bytes;
        } else if (!schedule_->Done(i)) {
            // Work is counted in seconds of recording per pass: an hour of video counts 7200, an
            // hour of audio 3600. OnAheadEnded and OnProcessEnded add one recording length to
            // doneSeconds_ for each pass.
            workSeconds_ += source.seconds * (source.hasVideo ? 2 : 1);
        }
        // Entries are added for kept recordings too, so that an index into result_.recordings is
        // the recording's index in the request.
        result_.recordings << recording;
    }
}

void EncodeRunner::Next()
{
    if (cancelled_) {
        End(EncodeEnd::Cancelled);
        return;
    }
    // Asked anew for each recording and searched from the start, so a change in the schedule takes
    // effect with the next one.
    const QList<qsizetype> order = schedule_->Order();
    const auto next = std::ranges::find_if(order, [&](qsizetype i) { return !schedule_->Done(i); });
    if (next == order.end()) {
        if (IsDvdVideo(schedule_->Request()))
            Author();
        else
            End(EncodeEnd::Done);
        return;
    }
    const qsizetype count = schedule_->Request().sources.size();
    // Outputs kept from an earlier run count as done: with 2 of 5 done, this one is shown as
    // number 3.
    int done = 0;
    for (qsizetype i = 0; i < count; ++i)
        done += schedule_->Done(i) ? 1 : 0;
    current_ = std::make_unique<Encoding>();
    current_->index = *next;
    current_->number = done + 1;
    current_->asked = schedule_->RatesFor(*next);
    current_->step = FirstStep(schedule_->Request(), *next, current_->asked);
    // The pass log stands for the frames of the streams it was made with.
    const auto sameStreams = [&] {
        return EncodeOf(schedule_->Request(), schedule_->Request().sources[*next], current_->asked).audioStreams ==
               aheadDone_.value(*next);
    };
    // The log made beside the previous encode is ready and this recording goes straight to its
    // second pass. If the stream counts differ, the log is not used and RunStep makes a new one
    // with a first pass.
    if (current_->step == EncodeStep::First && aheadDone_.contains(*next) && sameStreams()) {
        current_->step = EncodeStep::Second;
        current_->firstPassStreams = aheadDone_.value(*next);
    } else if (current_->step == EncodeStep::First && aheadIndex_ == *next) {
        // The pass is still running, and a second one would write the same log. Nothing is started
        // here; OnAheadEnded goes on with the recording.
        waitingForAhead_ = true;
        Report(0, 0);
        return;
    }
    RunStep();
    StartAhead();
}

// The first pass of the next recording in the order that needs one, where none runs beside the current encode.
void EncodeRunner::StartAhead()
{
    // One pass at a time runs ahead, and only beside a current recording. This also makes the call
    // harmless after a step that ended the run.
    if (ahead_ || cancelled_ || !current_)
        return;
    const PlanRequest &request = schedule_->Request();
    for (const qsizetype index : schedule_->Order()) {
        // Each recording gets one try per run. Without aheadTried_, a failing pass would be
        // started again by the StartAhead at the end of OnAheadEnded, over and over.
        if (index == current_->index || schedule_->Done(index) || aheadTried_.contains(index))
            continue;
        const EncoderRates rates = schedule_->RatesFor(index);
        if (FirstStep(request, index, rates) != EncodeStep::First)
            continue;
        const RecordingEncode encode = EncodeOf(request, request.sources[index], rates);
        QStringList arguments{u"-nostats"_s, u"-progress"_s, u"pipe:1"_s, u"-loglevel"_s, u"warning"_s};
        // The part and log names carry the recording's own number, so this pass and the current
        // encode write to different files.
        arguments << encode.runs.first().Arguments(QFileInfo(request.sources[index].file).absoluteFilePath(),
                                                   folder_->PartPath(index), folder_->PassLogPath(index));
        aheadIndex_ = index;
        aheadTried_.insert(index);
        ahead_ = StartFfmpeg(arguments);
        // Only the encode in its turn is reported.
        ahead_->setStandardOutputFile(QProcess::nullDevice());
        ahead_->setStandardErrorFile(QProcess::nullDevice());
        // Kept beside the log's index, as the rates, and with them the streams, may have changed
        // by the time the recording has its turn.
        const int streams = encode.audioStreams;
        connect(ahead_, &QProcess::finished, this, [this, index, streams](int exitCode, QProcess::ExitStatus status) {
            OnAheadEnded(index, streams, exitCode == 0 && status == QProcess::NormalExit);
        });
        // QProcess emits no finished for a program that did not start, so that case is reported
        // from here. Other errors are left out, as a crash emits finished too and would be counted
        // twice.
        connect(ahead_, &QProcess::errorOccurred, this, [this, index, streams](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                OnAheadEnded(index, streams, false);
        });
        ahead_->start();
        return;
    }
}

// A first pass ahead that failed is run again in its turn, where its error is seen.
void EncodeRunner::OnAheadEnded(qsizetype index, int streams, bool succeeded)
{
    // deleteLater and not delete, because this runs inside a signal of that very process.
    ahead_->deleteLater();
    ahead_ = nullptr;
    aheadIndex_ = -1;
    if (succeeded) {
        aheadDone_.insert(index, streams);
        // One of the two passes that Prepare counted for a video is done, although its recording
        // has not had its turn.
        doneSeconds_ += schedule_->Request().sources[index].seconds;
    }
    if (waitingForAhead_ && current_ && current_->index == index) {
        waitingForAhead_ = false;
        if (succeeded) {
            current_->step = EncodeStep::Second;
            current_->firstPassStreams = streams;
        }
        RunStep();
    }
    // Starts the next pass ahead, so the passes follow one another as long as there is a current
    // recording.
    StartAhead();
}

void EncodeRunner::StopAhead()
{
    if (!ahead_)
        return;
    // Disconnected before the kill, so that OnAheadEnded does not take it for a pass that ended by
    // itself. The half-made log is not in aheadDone_ and so is not used.
    ahead_->disconnect(this);
    KillGroup(*ahead_);
    ahead_->waitForFinished();
    ahead_->deleteLater();
    ahead_ = nullptr;
    aheadIndex_ = -1;
}

void EncodeRunner::RunStep()
{
    const PlanRequest &request = schedule_->Request();
    const qsizetype index = current_->index;
    // Built again for every step, as OnVerified may have changed the rates since the last one.
    current_->encode = EncodeOf(request, request.sources[index], current_->asked);
    const bool first = current_->step == EncodeStep::First;
    if (first)
        current_->firstPassStreams = current_->encode.audioStreams;
    // Every step but the first pass writes the output: the second pass, audio alone and a copy all
    // take OutputRun.
    const EncodeRun &run = first ? current_->encode.runs.first() : current_->encode.OutputRun();
    // Each ffmpeg starts with fresh parsers, so neither half a line nor the errors of the previous
    // pass are mixed into its own.
    current_->progress = {};
    current_->errors = {};
    current_->counted = false;

    // Standard output carries the progress; standard error only what went wrong.
    QStringList arguments{u"-nostats"_s, u"-progress"_s, u"pipe:1"_s, u"-loglevel"_s, u"warning"_s};
    arguments << run.Arguments(QFileInfo(request.sources[index].file).absoluteFilePath(), folder_->PartPath(index),
                               folder_->PassLogPath(index));
    process_ = StartFfmpeg(arguments);
    connect(process_, &QProcess::readyReadStandardOutput, this,
            [this] { OnReports(current_->progress.Feed(process_->readAllStandardOutput())); });
    connect(process_, &QProcess::readyReadStandardError, this,
            [this] { current_->errors.Feed(process_->readAllStandardError()); });
    connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        OnProcessEnded(exitCode, status == QProcess::CrashExit);
    });
    // Connected before start(), so that a failure to start cannot go by unheard.
    FailUnstarted(u"ffmpeg"_s, ffmpeg_);
    process_->start();
    Report(0, 0);
}

void EncodeRunner::FailUnstarted(const QString &tool, const QString &program)
{
    connect(process_, &QProcess::errorOccurred, this, [this, tool, program](QProcess::ProcessError error) {
        // Every other error comes with a finished signal or leaves the process running, and the
        // handlers of finished deal with the end.
        if (error != QProcess::FailedToStart)
            return;
        // The text is copied while the process still exists, and process_ is cleared before Fail
        // so that End does not try to kill and wait for a program that never ran.
        const QString reason = process_->errorString();
        process_->deleteLater();
        process_ = nullptr;
        Fail(tr("%1（%2）を起動できません：%3").arg(tool, program, reason));
    });
}

QProcess *EncodeRunner::StartFfmpeg(const QStringList &arguments)
{
    return StartTool(ffmpeg_, arguments);
}

QProcess *EncodeRunner::StartTool(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    RunAsOurChild(*process);
    return process;
}

void EncodeRunner::OnReports(const QList<FfmpegReport> &reports)
{
    const double seconds = schedule_->Request().sources[current_->index].seconds;
    // A first pass writes no output, so its byte count is not added to the size of the set.
    const bool writes = current_->step != EncodeStep::First;
    for (const FfmpegReport &report : reports) {
        const double percent =
            report.end ? 100.0
                       : std::clamp(static_cast<double>(report.outTimeUs.value_or(0)) / (seconds * 1e4), 0.0, 100.0);
        Report(percent, writes ? report.totalBytes.value_or(0) : 0);
    }
}

void EncodeRunner::OnProcessEnded(int exitCode, bool crashed)
{
    // What is still in the pipes is read before the process goes; the last error lines and the
    // closing progress report may not have been signalled yet.
    current_->errors.Feed(process_->readAllStandardError());
    OnReports(current_->progress.Feed(process_->readAllStandardOutput()));
    process_->deleteLater();
    process_ = nullptr;
    // Looked at before the exit code, as an ffmpeg that Cancel killed would otherwise be reported
    // as a crash.
    if (cancelled_) {
        End(EncodeEnd::Cancelled);
        return;
    }
    const PlanSource &source = schedule_->Request().sources[current_->index];
    if (crashed || exitCode != 0) {
        const QString what =
            crashed ? tr("%1 のエンコードで ffmpeg が異常終了しました").arg(source.file)
                    : tr("%1 のエンコードで ffmpeg が失敗しました（終了コード %2）").arg(source.file).arg(exitCode);
        const QString said = current_->errors.LastLines(ErrorLines);
        Fail(said.isEmpty() ? what : what + u'\n' + said);
        return;
    }
    // The full length is added once here, and `counted` stops Report from adding the same run's
    // percentage on top.
    doneSeconds_ += source.seconds;
    current_->counted = true;
    if (current_->step == EncodeStep::First) {
        // The second pass uses the same rates and the log just made, so nothing is asked of the
        // schedule in between.
        current_->step = EncodeStep::Second;
        RunStep();
        return;
    }
    Verify();
}

// On a thread of its own, as either can take a while with a large file: the output on the disc before it gets its
// name, and read back.
void EncodeRunner::Verify()
{
    const QString part = folder_->PartPath(current_->index);
    // The thread gets copies and shared pointers and does not touch the runner. The results are
    // read in the finished handler, when the thread no longer writes them, so no lock is needed.
    auto recording = std::make_shared<Recording>();
    auto syncError = std::make_shared<int>(0);
    verifying_ = QThread::create([part, recording, syncError] {
        // Opened anew because ffmpeg wrote the file. fsync works for the file as a whole, so a
        // descriptor opened for reading flushes what another process wrote.
        const int fd = ::open(QFile::encodeName(part).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0)
            *syncError = errno;
        if (fd >= 0)
            ::close(fd);
        // Not read back where the flush failed: OnVerified reports that error first.
        if (*syncError == 0)
            *recording = ReadRecording(part);
    });
    connect(verifying_, &QThread::finished, this, [this, recording, syncError] {
        verifying_->deleteLater();
        verifying_ = nullptr;
        OnVerified(*recording, *syncError);
    });
    verifying_->start();
}

void EncodeRunner::OnVerified(const Recording &recording, int syncError)
{
    if (cancelled_) {
        End(EncodeEnd::Cancelled);
        return;
    }
    const PlanRequest &request = schedule_->Request();
    const qsizetype index = current_->index;
    const PlanSource &source = request.sources[index];
    const QString part = folder_->PartPath(index);
    if (syncError != 0) {
        Fail(tr("%1 を書き終えられません：%2").arg(part, rtl::ErrorText(syncError)));
        return;
    }
    if (!recording.problem.isEmpty()) {
        Fail(tr("%1 の出力を読み返せません：%2").arg(source.file, recording.problem));
        return;
    }
    // For a 3600 s recording, 3600.8 s pass and 3601.2 s do not. An unknown length is refused as
    // well and shown as 0.
    if (!recording.seconds || std::abs(*recording.seconds - source.seconds) > DurationToleranceSeconds) {
        Fail(tr("%1 の出力の長さが %2 秒で、録画の %3 秒と合いません")
                 .arg(source.file)
                 .arg(recording.seconds.value_or(0), 0, 'f', 1)
                 .arg(source.seconds, 0, 'f', 1));
        return;
    }
    // An empty optional does not equal 0.0, so a rate that could not be determined passes here;
    // only a rate known to be 0 is refused.
    if (source.hasVideo && recording.videoKbps == 0.0) {
        Fail(tr("%1 の出力にビデオがありません").arg(source.file));
        return;
    }
    // Compared with the encode just run and not with the recording, as the plan may leave streams
    // out.
    if (recording.audioStreams != current_->encode.audioStreams) {
        Fail(tr("%1 の出力の音声が %2 本で、%3 本のはずです")
                 .arg(source.file)
                 .arg(recording.audioStreams)
                 .arg(current_->encode.audioStreams));
        return;
    }

    const qint64 bytes = QFileInfo(part).size();
    ++current_->secondPasses;
    bool keep = false;
    try {
        // The schedule decides by the size on the disc whether the output stays. False means it
        // wants the recording encoded again, and RatesFor then gives the new rates.
        keep = schedule_->Keep(index, current_->asked, bytes);
    } catch (const rtl::Exception &error) {
        // the loop finds no way on: the output would leave the others no room
        Fail(error.message());
        return;
    }
    if (!keep) {
        // The count was raised before this, so the fourth output that is not kept ends the run.
        if (current_->secondPasses >= MaxSecondPasses) {
            Fail(tr("%1 は %2 回エンコードしても計画の大きさになりません").arg(source.file).arg(MaxSecondPasses));
            return;
        }
        folder_->RemovePart(index);
        current_->asked = schedule_->RatesFor(index);
        current_->again = true;
        // The pass log stands for the frames of the streams it was made with.
        const bool sameStreams = EncodeOf(request, source, current_->asked).audioStreams == current_->firstPassStreams;
        const EncodeStep start = FirstStep(request, index, current_->asked);
        // New rates may turn the encode into a copy or audio alone, which is taken as it is. With
        // two passes the log is used again if its stream count still fits, so usually just the
        // second is repeated.
        current_->step = start != EncodeStep::First ? start : sameStreams ? EncodeStep::Second : EncodeStep::First;
        // The passes to come were not in Prepare's sum. Another second pass over 3600 s adds 3600,
        // so the overall percentage can step back here.
        workSeconds_ += source.seconds * (current_->step == EncodeStep::First ? 2 : 1);
        RunStep();
        return;
    }

    // The output's stamp stays empty, as Publish takes it from the part.
    FinishedOutput output{outputs_[index],           {},
                          AbsolutePath(source.file), sourceStamps_[index],
                          EncodeKind(request),       current_->asked.videoKbps,
                          recording.videoKbps};
    try {
        // A file that took the name while the output was encoded keeps it.
        while (!folder_->Publish(index, output)) {
            output.output =
                OutputNames({source}, request.container, folder_->Path(), [&](qsizetype, const QString &name) {
                    // The names planned for the other recordings are taken too, even if no file
                    // has them yet; otherwise this output could use up one of them.
                    for (qsizetype i = 0; i < outputs_.size(); ++i) {
                        if (i != index && outputs_[i].compare(name, Qt::CaseInsensitive) == 0)
                            return true;
                    }
                    return folder_->Status(name, false).has_value();
                })[0];
        }
    } catch (const rtl::Exception &error) {
        Fail(error.message());
        return;
    }
    // The name may have changed in the loop; Report and later checks against the other names read
    // it from here.
    outputs_[index] = output.output;
    // The logs are kept until now because an output that was not kept may need them for another
    // second pass.
    folder_->RemovePassLogs(index);
    EncodedRecording &result = result_.recordings[index];
    result.output = folder_->FilePath(output.output);
    result.askedVideoKbps = current_->asked.videoKbps;
    result.videoKbps = recording.videoKbps;
    result.bytes = bytes;
    result.secondPasses = current_->secondPasses;
    result_.totalBytes += bytes;
    // 0 written bytes, as the file is already in totalBytes and would be counted twice.
    Report(100, 0);
    current_.reset();
    Next();
}

// dvdauthor makes the disc of the outputs, in the set's order, in the work folder.
void EncodeRunner::Author()
{
    const PlanRequest &request = schedule_->Request();
    QStringList outputs;
    // result_.recordings follows the request and includes outputs of earlier runs, so the disc is
    // complete even if nothing was encoded this time.
    for (const EncodedRecording &recording : std::as_const(result_.recordings))
        outputs << recording.output;
    const QString disc = folder_->EmptyDiscPath();
    // Lies beside the disc's folder, in the work folder, and is removed with the other work files
    // when folder_ goes.
    const QString description = disc + u".xml"_s;
    const QByteArray xml = DvdauthorXml(DiscTvSystem(request), DvdTitles(request, outputs), disc).toUtf8();
    if (const int error = rtl::ReplaceFile(description, xml)) {
        Fail(tr("%1 を書けません：%2").arg(description, rtl::ErrorText(error)));
        return;
    }
    // Filled in by hand because Report needs current_, which was reset after the last recording.
    EncodeProgress progress;
    progress.index = request.sources.size() - 1;
    progress.number = progress.count = static_cast<int>(request.sources.size());
    progress.output = DiscFolders.last();
    progress.step = EncodeStep::Author;
    progress.setBytes = result_.totalBytes;
    progress.roomBytes = result_.roomBytes;
    progress.setPercent = 100;
    Q_EMIT Progressed(progress);

    process_ = StartTool(dvdauthor_, {u"-x"_s, description});
    // One stream keeps messages and errors in the order they came, and OnAuthored reads them with
    // a single readAll.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    connect(process_, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { OnAuthored(exitCode, status == QProcess::CrashExit); });
    FailUnstarted(u"dvdauthor"_s, dvdauthor_);
    process_->start();
}

void EncodeRunner::OnAuthored(int exitCode, bool crashed)
{
    const QString output = QString::fromLocal8Bit(process_->readAll());
    process_->deleteLater();
    process_ = nullptr;
    if (cancelled_) {
        End(EncodeEnd::Cancelled);
        return;
    }
    if (crashed || exitCode != 0) {
        QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
        // The last lines tell why it failed: of 25 the list starts at 15, and with fewer than 10
        // the max keeps the start at 0.
        lines = lines.mid(std::max<qsizetype>(0, lines.size() - ErrorLines));
        Fail(tr("dvdauthor が DVD-Video を作れませんでした：\n%1").arg(lines.join(u'\n')));
        return;
    }
    try {
        folder_->PublishDisc(DiscFolders);
    } catch (const rtl::Exception &error) {
        Fail(error.message());
        return;
    }
    result_.discFolder = folder_->FilePath(DiscFolders.last());
    End(EncodeEnd::Done);
}

void EncodeRunner::Report(double percent, qint64 writtenBytes)
{
    const PlanRequest &request = schedule_->Request();
    const PlanSource &source = request.sources[current_->index];
    EncodeProgress progress;
    progress.index = current_->index;
    progress.number = current_->number;
    progress.count = static_cast<int>(request.sources.size());
    progress.source = source.file;
    progress.output = outputs_[current_->index];
    const bool twoPasses = current_->step == EncodeStep::First || current_->step == EncodeStep::Second;
    // Only passes of a two-pass encode are shown as done again; a recording that became a copy or
    // audio alone shows its own step.
    progress.step = current_->again && twoPasses ? EncodeStep::Redo : current_->step;
    progress.percent = percent;
    progress.setBytes = result_.totalBytes + writtenBytes;
    progress.roomBytes = result_.roomBytes;
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000;
    // Includes passes finished ahead, so the sum can be greater than what the recordings so far
    // account for.
    const double done = doneSeconds_ + (current_->counted ? 0 : percent / 100 * source.seconds);
    if (done > 0 && elapsed > 0)
        progress.secondsLeft = std::max(0.0, workSeconds_ - done) * elapsed / done;
    progress.setPercent = workSeconds_ > 0 ? std::clamp(100 * done / workSeconds_, 0.0, 100.0) : 100.0;
    Q_EMIT Progressed(progress);
}

void EncodeRunner::Fail(const QString &error)
{
    result_.error = error;
    End(EncodeEnd::Failed);
}

// What the run leaves: the finished outputs under their names and the record that names them, nothing else.
void EncodeRunner::End(EncodeEnd end)
{
    // Whatever still writes into the work folder is stopped before folder_ is reset below, as its
    // destructor deletes the files there and gives up the lock.
    StopAhead();
    aheadDone_.clear();
    aheadTried_.clear();
    waitingForAhead_ = false;
    if (process_) {
        process_->disconnect(this);
        KillGroup(*process_);
        process_->waitForFinished();
        process_->deleteLater();
        process_ = nullptr;
    }
    current_.reset();
    folder_.reset();
    result_.end = end;
    running_ = false;
    // Queued, so that Ended does not arrive inside the call that ended the run. Start can fail
    // before RunEncodes is in its event loop, and a quit sent then would be lost and the loop
    // would wait for good.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT Ended(result_); }, Qt::QueuedConnection);
}

QString EncodeStepCaption(EncodeStep step)
{
    // No default, so that a compiler can warn of a step added without a caption; the return below
    // serves a value outside the enumeration.
    switch (step) {
    case EncodeStep::Only:
        return EncodeRunner::tr("音声のみ");
    case EncodeStep::Copy:
        return EncodeRunner::tr("コピー");
    case EncodeStep::First:
        return EncodeRunner::tr("1 パス目");
    case EncodeStep::Second:
        return EncodeRunner::tr("2 パス目");
    case EncodeStep::Redo:
        return EncodeRunner::tr("2 パス目をやり直し");
    case EncodeStep::Author:
        return EncodeRunner::tr("DVD-Video を作成");
    }
    return {};
}

EncodeResult RunEncodes(std::unique_ptr<EncodeSchedule> schedule, const QString &folder,
                        const std::function<void(const EncodeProgress &)> &progress)
{
    EncodeRunner runner(std::move(schedule), folder);
    if (progress)
        QObject::connect(&runner, &EncodeRunner::Progressed, progress);
    QEventLoop loop;
    QObject::connect(&runner, &EncodeRunner::Ended, &loop, &QEventLoop::quit);

    // Declared after the runner and so destroyed before it: the handler holds a reference to the
    // runner and must not outlive it.
    const CancelOnSignals signals([&runner] { runner.Cancel(); });
    runner.Start();
    loop.exec();

    // The result is copied out before the runner goes; the queued Ended that ended the loop was
    // sent after the result was complete.
    return runner.Result();
}
