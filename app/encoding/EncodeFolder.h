// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include <sys/stat.h>

// A file as a record names it: its size and modification time, in nanoseconds since the epoch.
struct FileStamp {
    qint64 bytes = 0;
    qint64 modifiedNs = 0;

    // The same file as far as a record can tell: the same size, the same time to within FAT's two seconds (a USB
    // stick's file system keeps no finer time once it is mounted again).
    bool Matches(const FileStamp &other) const;
};

FileStamp StampOf(const struct stat &status);

// An output a run finished: the record of the folder names it with its recording, so that the next run with the
// same recordings keeps it.
struct FinishedOutput {
    QString output; // its name in the folder
    FileStamp stamp;
    QString source; // the recording, absolute
    FileStamp sourceStamp;
    QString encode; // what it was encoded for (container, video disc)
    double askedVideoKbps = 0;
    std::optional<double> videoKbps; // as read back
};

// The folder the outputs go into, while a run of the encodes has it. Its work folder .quorvane-encode holds the
// outputs being written (each under a name of its own until it is complete), the passes' logs and the record of the
// finished outputs; a run that stops in any way leaves its pieces there alone, never under an output's name, and the
// next run removes them. The work folder is locked for as long as this lives, so one run at a time has the folder.
class EncodeFolder {
public:
    static constexpr const char *WorkFolderName = ".quorvane-encode";

    // Takes the folder: makes its work folder, refuses where another run has it, removes what a stopped run left
    // there and reads the record. Raises rtl::Exception saying why it cannot.
    explicit EncodeFolder(const QString &folder);
    // Removes the work files and, where the record names no output, the work folder.
    ~EncodeFolder();
    EncodeFolder(const EncodeFolder &) = delete;
    EncodeFolder &operator=(const EncodeFolder &) = delete;

    const QString &Path() const { return folder_; }
    QString FilePath(const QString &name) const;
    // Where the recording of `index` is written until it is complete, and its passes' log.
    QString PartPath(qsizetype index) const;
    QString PassLogPath(qsizetype index) const;

    // The entry `name` of the folder, its links followed where `follow`; empty where there is none.
    std::optional<struct stat> Status(const QString &name, bool follow) const;

    // The record's output of the recording, where it is in the folder as it was finished, other than those `claimed`.
    std::optional<FinishedOutput> FinishedFor(const QString &source, const FileStamp &sourceStamp,
                                              const QString &encode, const QStringList &claimed) const;
    const QList<FinishedOutput> &Finished() const { return finished_; }

    // Gives the part of `index` its name in the folder, never replacing anything: recorded first, so that the output
    // is the run's wherever it stops. False where the name is taken, the part left as it was. Raises rtl::Exception
    // where the part cannot be renamed or the record written.
    bool Publish(qsizetype index, FinishedOutput output);

    void RemovePart(qsizetype index) const;

    // Where a disc's folders (VIDEO_TS, AUDIO_TS) are made before they go into the folder, emptied.
    QString EmptyDiscPath() const;
    // Moves the disc's folders `names` into the folder, in that order, never replacing anything. Raises
    // rtl::Exception saying why one cannot be moved.
    void PublishDisc(const QStringList &names) const;
    void RemovePassLogs(qsizetype index) const;

private:
    void RemoveWorkFiles(const std::optional<qsizetype> &only) const;
    void WriteRecord() const;

    QString folder_;
    QString work_;
    int folderFd_ = -1;
    int workFd_ = -1;
    QList<FinishedOutput> finished_;
};
