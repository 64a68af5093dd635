// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The folder's files go by descriptor and by name relative to it, so that what is checked is what is renamed, and
// each system call's errno becomes the error's reason (Qt's file classes would say "Unknown error" of a full disk).
#include "EncodeFolder.h"

#include "Exception.h"
#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The one work file that outlives a run: RemoveWorkFiles spares this name, and the destructor
// unlinks it once no output is recorded.
constexpr char RecordName[] = "record.json";
// Where a disc's folders are made.
constexpr char DiscName[] = "disc";
// Matches compares with a strict less-than: times 1'999'999'999 ns apart still count as the same
// file, times 2'000'000'000 ns apart do not.
constexpr qint64 StampToleranceNs = 2'000'000'000;

[[noreturn]] void Raise(const QString &message)
{
    throw rtl::Exception(message);
}

QByteArray Encoded(const QString &name)
{
    return QFile::encodeName(name);
}

QJsonObject StampJson(const FileStamp &stamp)
{
    // The time is stored as text because a count such as 1'700'000'000'000'000'000 lies beyond
    // 2^53, past which a JSON number read as a double loses digits. StampFromJson must parse the
    // same form.
    return {{u"bytes"_s, stamp.bytes}, {u"modified_ns"_s, QString::number(stamp.modifiedNs)}};
}

FileStamp StampFromJson(const QJsonObject &object)
{
    // A missing or malformed value comes out as 0 instead of an error; the constructor's
    // comparison with the file on the disc is what rejects such an entry.
    return {object.value(u"bytes"_s).toInteger(), object.value(u"modified_ns"_s).toString().toLongLong()};
}

QJsonObject EntryJson(const FinishedOutput &output)
{
    QJsonObject entry{{u"output"_s, output.output}, {u"stamp"_s, StampJson(output.stamp)},
                      {u"source"_s, output.source}, {u"source_stamp"_s, StampJson(output.sourceStamp)},
                      {u"encode"_s, output.encode}, {u"asked_video_kbps"_s, output.askedVideoKbps}};
    // The key is left out where the rate is not known, so that EntryFromJson gives back an empty
    // optional and not a rate of 0.
    if (output.videoKbps)
        entry.insert(u"video_kbps"_s, *output.videoKbps);
    return entry;
}

FinishedOutput EntryFromJson(const QJsonObject &entry)
{
    // The values follow the order of FinishedOutput's members. A missing string reads as empty,
    // and the constructor drops an entry without an output name.
    FinishedOutput output{entry.value(u"output"_s).toString(),
                          StampFromJson(entry.value(u"stamp"_s).toObject()),
                          entry.value(u"source"_s).toString(),
                          StampFromJson(entry.value(u"source_stamp"_s).toObject()),
                          entry.value(u"encode"_s).toString(),
                          entry.value(u"asked_video_kbps"_s).toDouble(),
                          {}};
    if (entry.contains(u"video_kbps"_s))
        output.videoKbps = entry.value(u"video_kbps"_s).toDouble();
    return output;
}

} // namespace

bool FileStamp::Matches(const FileStamp &other) const
{
    return bytes == other.bytes && std::llabs(modifiedNs - other.modifiedNs) < StampToleranceNs;
}

FileStamp StampOf(const struct stat &status)
{
    // The cast comes before the multiplication so that it is done in 64 bits. 5 s and 7 ns give
    // 5'000'000'007.
    return {static_cast<qint64>(status.st_size),
            static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

EncodeFolder::EncodeFolder(const QString &folder)
    : folder_(QFileInfo(folder).absoluteFilePath())
    , work_(QDir(folder_).filePath(QString::fromLatin1(WorkFolderName)))
{
    // The folder itself may be a link, as O_NOFOLLOW is not given here. O_CLOEXEC, here and on the
    // work folder, keeps the descriptors out of the programs a run starts: a copy in a child would
    // hold the lock after this object has gone.
    folderFd_ = ::open(Encoded(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        const int error = errno;
        Raise(error == ENOTDIR
                  ? QCoreApplication::translate("EncodeFolder", "%1 はフォルダーではありません").arg(folder_)
                  : QCoreApplication::translate("EncodeFolder", "フォルダー %1 を開けません：%2")
                        .arg(folder_, rtl::ErrorText(error)));
    }
    // Whether this call made the work folder is kept for the catch block, which removes it only
    // then. errno is saved before another call can overwrite it; EEXIST is the usual case where an
    // earlier run left its record.
    const bool made = ::mkdirat(folderFd_, WorkFolderName, 0755) == 0;
    const int notMade = errno;
    // The destructor does not run for a constructor that throws, so what was opened or made so far
    // is undone in the catch block.
    try {
        if (!made && notMade != EEXIST)
            Raise(QCoreApplication::translate("EncodeFolder", "フォルダー %1 に書けません：%2")
                      .arg(folder_, rtl::ErrorText(notMade)));
        // Not through a link: the work folder is the folder's own.
        workFd_ = ::openat(folderFd_, WorkFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (workFd_ < 0) {
            const int error = errno;
            Raise(QCoreApplication::translate("EncodeFolder", "作業フォルダー %1 を開けません：%2")
                      .arg(work_, rtl::ErrorText(error)));
        }
        // The lock goes with the open descriptor and ends when that is closed, also by the process
        // dying, so a stopped run leaves no stale lock. LOCK_NB turns waiting for the other run
        // into an error.
        if (::flock(workFd_, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            Raise(
                error == EWOULDBLOCK
                    ? QCoreApplication::translate("EncodeFolder", "フォルダー %1 には別のエンコードが書き出しています")
                          .arg(folder_)
                    : QCoreApplication::translate("EncodeFolder", "作業フォルダー %1 をロックできません：%2")
                          .arg(work_, rtl::ErrorText(error)));
        }
        // This has to follow the lock; before it, these could be the files another run is writing.
        RemoveWorkFiles(std::nullopt);

        QFile record(QDir(work_).filePath(QString::fromLatin1(RecordName)));
        // A record that cannot be read names no output: each is then someone else's file, kept, and encoded anew.
        if (record.open(QIODevice::ReadOnly)) {
            // Text that is not JSON, or holds no such list, gives an empty list here and no
            // exception.
            const QJsonArray entries =
                QJsonDocument::fromJson(record.readAll()).object().value(u"finished"_s).toArray();
            for (const auto &entry : entries) {
                const FinishedOutput output = EntryFromJson(entry.toObject());
                // Links are not followed, so a link standing under the output's name fails the
                // S_ISREG test below.
                const std::optional<struct stat> status = Status(output.output, false);
                // A name of this folder's own, as the run gave it.
                if (!output.output.isEmpty() && !output.output.contains(u'/') && status && S_ISREG(status->st_mode) &&
                    StampOf(*status).Matches(output.stamp))
                    finished_ << output;
            }
            // A difference in size means that entries were dropped, say 4 kept of 5, and the
            // record on the disc is brought in line with finished_.
            if (finished_.size() != entries.size())
                WriteRecord();
        }
    } catch (...) {
        if (workFd_ >= 0)
            ::close(workFd_);
        if (made)
            ::unlinkat(folderFd_, WorkFolderName, AT_REMOVEDIR);
        ::close(folderFd_);
        throw;
    }
}

EncodeFolder::~EncodeFolder()
{
    // The work files go while the lock is still held; closing workFd_ at the end gives it up.
    RemoveWorkFiles(std::nullopt);
    if (finished_.isEmpty()) {
        ::unlinkat(workFd_, RecordName, 0);
        ::unlinkat(folderFd_, WorkFolderName, AT_REMOVEDIR);
    }
    ::close(workFd_);
    ::close(folderFd_);
}

QString EncodeFolder::FilePath(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

QString EncodeFolder::PartPath(qsizetype index) const
{
    // Index 0 has 1.part, index 1 has 2.part. Publish and RemovePart take the bare file name from
    // this path for calls relative to workFd_.
    return QDir(work_).filePath(QStringLiteral("%1.part").arg(index + 1));
}

QString EncodeFolder::PassLogPath(qsizetype index) const
{
    // A prefix for the log files' names, not one file. The hyphen keeps recordings apart in
    // RemoveWorkFiles: "1-pass" does not begin "11-pass".
    return QDir(work_).filePath(QStringLiteral("%1-pass").arg(index + 1));
}

std::optional<struct stat> EncodeFolder::Status(const QString &name, bool follow) const
{
    struct stat status {};
    // Any failure gives an empty result, not only a missing name. A link to nothing is therefore
    // empty with `follow` and present without it.
    if (::fstatat(folderFd_, Encoded(name).constData(), &status, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

std::optional<FinishedOutput> EncodeFolder::FinishedFor(const QString &source, const FileStamp &sourceStamp,
                                                        const QString &encode, const QStringList &claimed) const
{
    for (const FinishedOutput &output : finished_) {
        // The first match wins, so a caller looking up the same recording twice must add the first
        // answer to `claimed` to get the second. Whether the output itself is unchanged was
        // checked when the record was read.
        if (output.source == source && output.encode == encode && output.sourceStamp.Matches(sourceStamp) &&
            !claimed.contains(output.output))
            return output;
    }
    return std::nullopt;
}

bool EncodeFolder::Publish(qsizetype index, FinishedOutput output)
{
    const QByteArray part = Encoded(QFileInfo(PartPath(index)).fileName());
    const QByteArray name = Encoded(output.output);
    struct stat status {};
    if (::fstatat(workFd_, part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        Raise(QCoreApplication::translate("EncodeFolder", "%1 を読めません：%2")
                  .arg(PartPath(index), rtl::ErrorText(error)));
    }
    // Renaming or linking changes neither size nor modification time, so the part's stamp holds
    // for the output too.
    output.stamp = StampOf(status);
    finished_ << output;
    // Takes back the entry added above, in memory and then in the record, when the output did not
    // get its name.
    const auto forget = [&] {
        finished_.removeLast();
        try {
            WriteRecord();
        } catch (const rtl::Exception &) {
            // The next run drops an entry whose output is not there.
        }
    };
    try {
        WriteRecord();
    } catch (const rtl::Exception &) {
        // The list goes back to what it was, so that a later WriteRecord does not name an output
        // that was not published.
        finished_.removeLast();
        throw;
    }

    // A file system that knows no RENAME_NOREPLACE (EINVAL) takes a new link to the part, which fails as well where
    // the name is taken.
    int renamed = ::renameat2(workFd_, part.constData(), folderFd_, name.constData(), RENAME_NOREPLACE);
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // For a moment the file has both names. If the run stops there, the output stays and the
        // next run removes the part as a left-over.
        renamed = ::linkat(workFd_, part.constData(), folderFd_, name.constData(), 0);
        if (renamed == 0)
            ::unlinkat(workFd_, part.constData(), 0);
    }
    if (renamed != 0) {
        // Saved first, as writing the record in forget() can change errno.
        const int error = errno;
        forget();
        // The part is still in the work folder, so the caller can call again with another name.
        if (error == EEXIST)
            return false;
        Raise(QCoreApplication::translate("EncodeFolder", "%1 を %2 にできません：%3")
                  .arg(PartPath(index), FilePath(output.output), rtl::ErrorText(error)));
    }
    // The new name on the disc, as the record already is.
    ::fsync(folderFd_);
    return true;
}

void EncodeFolder::RemovePart(qsizetype index) const
{
    ::unlinkat(workFd_, Encoded(QFileInfo(PartPath(index)).fileName()).constData(), 0);
}

void EncodeFolder::RemovePassLogs(qsizetype index) const
{
    RemoveWorkFiles(index);
}

QString EncodeFolder::EmptyDiscPath() const
{
    QString path = QDir(work_).filePath(QString::fromLatin1(DiscName));
    // Clears what an earlier attempt left; a path with nothing there is fine. The directory itself
    // is not made again here.
    QDir(path).removeRecursively();
    return path;
}

void EncodeFolder::PublishDisc(const QStringList &names) const
{
    const QString disc = QDir(work_).filePath(QString::fromLatin1(DiscName));
    for (const QString &name : names) {
        const QByteArray from = QFile::encodeName(QDir(disc).filePath(name));
        const QByteArray to = Encoded(name);
        // `from` is absolute, because folder_ is, so AT_FDCWD plays no part in finding it.
        int renamed = ::renameat2(AT_FDCWD, from.constData(), folderFd_, to.constData(), RENAME_NOREPLACE);
        // a file system without RENAME_NOREPLACE: checked first, as a folder takes no new link
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
            struct stat status {};
            // Set beforehand for the case where the name is found: fstatat then succeeds,
            // `renamed` stays -1, and the error below reads as a name already taken.
            errno = EEXIST;
            if (::fstatat(folderFd_, to.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                renamed = ::renameat(AT_FDCWD, from.constData(), folderFd_, to.constData());
        }
        if (renamed != 0) {
            const int error = errno;
            Raise(QCoreApplication::translate("EncodeFolder", "%1 を %2 にできません：%3")
                      .arg(QDir(disc).filePath(name), FilePath(name), rtl::ErrorText(error)));
        }
    }
    ::fsync(folderFd_);
}

// Every work file but the record, or only the passes' logs of `only`.
void EncodeFolder::RemoveWorkFiles(const std::optional<qsizetype> &only) const
{
    const QString prefix = only ? QFileInfo(PassLogPath(*only)).fileName() : QString();
    // Hidden and System bring in dot files, broken links and special files, which a plain listing
    // would leave out.
    const QStringList names =
        QDir(work_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // unlinkat without AT_REMOVEDIR does not remove directories, which is why the disc's tree
        // has its own removal below.
        if (only ? name.startsWith(prefix) : name != QLatin1String(RecordName))
            ::unlinkat(workFd_, Encoded(name).constData(), 0);
    }
    if (!only)
        QDir(QDir(work_).filePath(QString::fromLatin1(DiscName))).removeRecursively();
}

// Whole or not at all, and on the disc before it counts.
void EncodeFolder::WriteRecord() const
{
    QJsonArray entries;
    for (const FinishedOutput &output : finished_)
        entries << EntryJson(output);
    // The whole list is written each time, so finished_ must be complete before the call; an empty
    // list gives an empty array.
    const QByteArray bytes = QJsonDocument(QJsonObject{{u"finished"_s, entries}}).toJson();
    const QString path = QDir(work_).filePath(QString::fromLatin1(RecordName));
    if (const int error = rtl::ReplaceFile(path, bytes))
        Raise(QCoreApplication::translate("EncodeFolder", "記録 %1 を書けません：%2").arg(path, rtl::ErrorText(error)));
}
