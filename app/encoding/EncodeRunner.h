// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "EncodeFolder.h"
#include "EncodeSchedule.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FfmpegErrors;
class FfmpegProgress;
class QProcess;
class QThread;
struct FfmpegReport;
struct Recording;

// Which ffmpeg run of a recording's encode it is.
enum class EncodeStep {
    Only,   // audio alone, in one run
    Copy,   // the streams as they are, in one run
    First,  // the first pass
    Second, // the second pass, into the output
    Redo,   // the second pass again, at the rates the loop asked anew (or the first again, where the audio changed)
    Author  // the disc's folders made of the outputs (a DVD-Video's VIDEO_TS)
};

// The step as the terminal and the list say it: "1 パス目", "2 パス目をやり直し", ...
QString EncodeStepCaption(EncodeStep step);

// How far the encodes have come.
struct EncodeProgress {
    qsizetype index = 0; // the recording, in the request's sources
    int number = 0;      // it is the number-th of count: those done before it, and one
    int count = 0;
    QString source; // the recording's file
    QString output; // its output's name in the folder
    EncodeStep step = EncodeStep::Only;
    double percent = 0;  // of this run: the output's time over the recording's duration
    qint64 setBytes = 0; // the finished outputs and this one as far as written
    qint64 roomBytes = 0;
    std::optional<double> secondsLeft; // for the whole set, from the speed so far; empty until there is one
    // Of the set's work, the recordings' seconds each run goes through: it steps back where the loop asks for a run
    // again, which adds work.
    double setPercent = 0;
};

// One recording at the end of a run.
struct EncodedRecording {
    QString source;
    QString output;              // its path, where it is finished; empty otherwise
    bool earlier = false;        // finished by an earlier run and kept
    double plannedVideoKbps = 0; // as the plan stood before this run encoded anything
    double plannedBytes = 0;
    double askedVideoKbps = 0;       // what the encoder was last asked
    std::optional<double> videoKbps; // the output's own, read back
    qint64 bytes = 0;                // the output's size
    int secondPasses = 0;            // the runs into its output this time (more than one where the loop asked again)
};

enum class EncodeEnd { Done, Failed, Cancelled };

struct EncodeResult {
    EncodeEnd end = EncodeEnd::Failed;
    QString error;                      // why it failed, in the user's language
    QList<EncodedRecording> recordings; // in the sources' order
    qint64 totalBytes = 0;              // of the finished outputs
    qint64 roomBytes = 0;
    QString discFolder; // a DVD-Video's VIDEO_TS, once made
};

// Runs a plan's encodes with ffmpeg into a folder, one at a time (ffmpeg's own threads use the machine), in the
// order the schedule gives, each second pass at the rates it asks and again where it asks again. Each output is
// written in the folder's work folder and gets its name only once it is complete and read back (its duration that
// of its recording within a second, its streams there), renamed without replacing anything; a file under that name
// that is not this plan's output is kept and the output takes another name (" (2)"). A run stopped in any way leaves
// no partial file under an output's name, and the next run with the same recordings keeps the finished outputs and
// goes on. A DVD-Video's outputs then become the disc's VIDEO_TS and AUDIO_TS in the folder, made by dvdauthor in
// the work folder and moved there once complete. Refused before any work: no ffmpeg on PATH (nor dvdauthor for a
// DVD-Video, or its folders there already), a recording that cannot be read, an output name that is one of the
// recordings (also through a link) or is no regular file. The recordings are only read. ffmpeg runs in a
// process group of its own and dies with the thread that started it, so start the runner on one that lasts.
class EncodeRunner : public QObject {
    Q_OBJECT

public:
    EncodeRunner(std::unique_ptr<EncodeSchedule> schedule, QString folder, QObject *parent = nullptr);
    // Kills a running ffmpeg and removes what it was writing; emits nothing.
    ~EncodeRunner() override;
    EncodeRunner(const EncodeRunner &) = delete;
    EncodeRunner &operator=(const EncodeRunner &) = delete;

    // Starts the encodes; Ended follows in any case, also where the checks refuse them, but never before Start
    // returns.
    void Start();
    // Kills ffmpeg and its process group; Ended follows once what it was writing is removed.
    void Cancel();
    bool IsRunning() const { return running_; }
    const EncodeResult &Result() const { return result_; }

Q_SIGNALS:
    void Progressed(const EncodeProgress &progress);
    void Ended(const EncodeResult &result);

private:
    struct Encoding;

    void Prepare();
    void Next();
    void RunStep();
    void OnReports(const QList<FfmpegReport> &reports);
    void OnProcessEnded(int exitCode, bool crashed);
    void Verify();
    void Author();
    void OnAuthored(int exitCode, bool crashed);
    void OnVerified(const Recording &recording, int syncError);
    void Report(double percent, qint64 writtenBytes);
    void Fail(const QString &error);
    void End(EncodeEnd end);
    QProcess *StartFfmpeg(const QStringList &arguments);
    QProcess *StartTool(const QString &program, const QStringList &arguments);
    // The run fails, naming `tool` at `program`, where the process in its turn cannot start.
    void FailUnstarted(const QString &tool, const QString &program);
    void StartAhead();
    void OnAheadEnded(qsizetype index, int streams, bool succeeded);
    void StopAhead();

    std::unique_ptr<EncodeSchedule> schedule_;
    QString folderPath_;
    QString ffmpeg_;
    QString dvdauthor_; // for a DVD-Video
    std::unique_ptr<EncodeFolder> folder_;
    QStringList outputs_;           // each recording's output name
    QList<FileStamp> sourceStamps_; // as the run found them
    EncodeResult result_;
    bool running_ = false;
    bool cancelled_ = false;
    std::unique_ptr<Encoding> current_;
    QProcess *process_ = nullptr;
    QThread *verifying_ = nullptr;
    // The first pass of a recording still to come, run beside the current one: its statistics do not depend on what
    // the outputs before it teach, and the machine has the cores. Those done, with the audio streams they were made
    // with.
    QProcess *ahead_ = nullptr;
    qsizetype aheadIndex_ = -1;
    QHash<qsizetype, int> aheadDone_;
    QSet<qsizetype> aheadTried_;
    bool waitingForAhead_ = false;
    // The estimate: the recordings' seconds each run goes through, those run, and the time they took.
    QElapsedTimer clock_;
    double workSeconds_ = 0;
    double doneSeconds_ = 0;
};

// Runs the encodes to their end in an event loop of its own, for the command line; SIGINT, SIGTERM and SIGHUP
// cancel them as Cancel does. `progress`, where given, hears each report.
EncodeResult RunEncodes(std::unique_ptr<EncodeSchedule> schedule, const QString &folder,
                        const std::function<void(const EncodeProgress &)> &progress = {});
