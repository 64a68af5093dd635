// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

namespace {

// Closes the descriptor when it goes out of scope, unless closed and checked before.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool writeAll(int fd, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const ssize_t count = ::write(fd, data.data(), static_cast<size_t>(data.size()));
        if (count < 0 && errno != EINTR)
            return false;
        data = data.sliced(std::max<ssize_t>(count, 0));
    }
    return true;
}

// A new file beside `target` that no one else has opened, with the given permissions.
std::optional<std::pair<QByteArray, int>> createTempFile(const QByteArray &target, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return std::pair{name, fd};
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

int syncFolder(const QByteArray &folder)
{
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    return dir.get() >= 0 && (::fsync(dir.get()) == 0 || errno == EINVAL) ? 0 : errno;
}

FolderSync folderSync = syncFolder;

// The new file is in place, so the save stands; only a crash soon after could still lose the rename.
void warnFolderNotSynced(const QByteArray &folder, int error)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QCoreApplication::translate("rtl", "フォルダー %1 を同期できません: %2")
                                .arg(QDir::toNativeSeparators(QFile::decodeName(folder)), ErrorText(error))));
}

} // namespace

QByteArray ReadRegularFile(const QString &path)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // The size is a hint only: the file may change while it is read.
    QByteArray data(std::max<qsizetype>(status.st_size, 0) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size())
            data.resize(data.size() * 2);
        const ssize_t count = ::read(file.get(), data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return {};
        filled += std::max<ssize_t>(count, 0);
    }
    data.truncate(filled);
    return data;
}

FolderSync SetFolderSync(FolderSync sync)
{
    return std::exchange(folderSync, sync ? sync : syncFolder);
}

int ReplaceFile(const QString &path, QByteArrayView data, std::optional<mode_t> mode)
{
    // As given where it cannot be resolved: cleaning "missing/../name" by its text would reach a file the kernel
    // would not.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QByteArray target = QFile::encodeName(resolved.isEmpty() ? path : resolved);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    if (exists && !S_ISREG(old.st_mode))
        return EEXIST;
    const mode_t wanted = mode ? *mode : exists ? old.st_mode & 07777 : 0666;
    const auto temp = createTempFile(target, wanted);
    if (!temp)
        return errno;
    Descriptor file(temp->second);
    // open() applied the umask, which an old file's own permissions do not go through.
    const bool written = (!exists || mode || ::fchmod(file.get(), wanted) == 0) && writeAll(file.get(), data) &&
                         ::fsync(file.get()) == 0 && file.close() &&
                         ::rename(temp->first.constData(), target.constData()) == 0;
    if (!written) {
        const int error = errno;
        ::unlink(temp->first.constData());
        return error;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    if (const int error = folderSync(folder))
        warnFolderNotSynced(folder, error);
    return 0;
}

bool SameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace rtl
