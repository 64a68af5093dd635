// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "DiscImageWriter.h"

#include "ChildProcess.h"
#include "EncodeFolder.h"
#include "EncodeRunner.h"
#include "EncodeScript.h"
#include "Exception.h"
#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs an external tool to write a disc image into a temporary file, then checks it and gives it
// its final name. The constructor does the refusing up front; Start launches the tool, and its
// exit or its failure to start leads through OnFinished to End, which cleans up and emits Ended.
// Finish, reached only after a clean exit, holds the steps whose order matters: size, permissions
// and sync, then the rename. The free functions at the end choose the image's contents, wait for
// the writer in a local event loop and manage the hidden folder for the encodes.
QString Tr(const char *text)
{
    return QCoreApplication::translate("DiscImageWriter", text);
}

// The last lines a failing tool wrote, to say why.
QString LastLines(const QByteArray &errors)
{
    constexpr qsizetype Lines = 5;
    const QStringList lines = QString::fromLocal8Bit(errors).trimmed().split(u'\n');
    // Seven lines give mid(2), the last five; with three the max keeps the start at 0. Trimming
    // first keeps a trailing newline from counting as a line.
    return lines.mid(std::max<qsizetype>(lines.size() - Lines, 0)).join(u'\n');
}

} // namespace

DiscImageWriter::DiscImageWriter(ImageLayout layout, const QString &path, qint64 discBytes,
                                 const QStringList &recordings, QObject *parent)
    : QObject(parent)
    , layout_(layout)
    , path_(QFileInfo(path).absoluteFilePath())
    , discBytes_(discBytes)
{
    const auto refuse = [&](const QString &cause) {
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "ディスクイメージ %1 を作れません：%2")).arg(path_, cause));
    };
    if (const QString refused = RefusedOutputPath(path_, recordings); !refused.isEmpty())
        refuse(refused);
    // exists() follows links and is false for a dangling one, so links are asked for separately.
    if (QFileInfo(path_).exists() || QFileInfo(path_).isSymLink())
        refuse(Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "もうあります")));
    if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir())
        refuse(Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "フォルダーがありません")));
    // Only the tool's name is wanted here, so the inputs, output and label are left empty.
    const QString tool = ImageCommandOf(layout, {}, {}, {}).tool;
    tool_ = QStandardPaths::findExecutable(tool);
    if (tool_.isEmpty())
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "%1 が見つかりません。ディスクイメージを作るには "
                                                                     "%1 をインストールしてください（Debian では "
                                                                     "%1 パッケージ：sudo apt install %1）"))
                                 .arg(tool));
}

DiscImageWriter::~DiscImageWriter()
{
    if (process_) {
        // Disconnected before the kill, since waitForFinished would otherwise deliver finished to
        // OnFinished while this object is being destroyed.
        process_->disconnect(this);
        KillGroup(*process_);
        process_->waitForFinished();
    }
}

void DiscImageWriter::Start(const QStringList &contents)
{
    const QFileInfo image(path_);
    // In the image's own folder, so that the later rename or link stays within one directory.
    part_ = std::make_unique<QTemporaryFile>(image.absolutePath() + u"/."_s + image.fileName() + u".XXXXXX.part"_s);
    if (!part_->open()) {
        const QString error = part_->errorString();
        part_.reset();
        // Queued, so that a caller who enters its event loop after Start still receives Ended.
        QMetaObject::invokeMethod(
            this, [this, error] { End(error); }, Qt::QueuedConnection);
        return;
    }
    QStringList inputs = contents;
    if (layout_ == ImageLayout::DvdVideo) {
        // genisoimage lays out a DVD-Video from a folder of VIDEO_TS and AUDIO_TS alone, whatever else the encodes'
        // folder holds: links to them, followed.
        staging_ = std::make_unique<QTemporaryDir>();
        const QDir folder(contents.value(0));
        for (const QString &name : {u"VIDEO_TS"_s, u"AUDIO_TS"_s})
            QFile::link(folder.absoluteFilePath(name), staging_->filePath(name));
        inputs = {staging_->path()};
    }
    const ImageCommand command = ImageCommandOf(layout_, inputs, part_->fileName(), VolumeLabel(path_));
    process_ = new QProcess(this);
    process_->setProgram(tool_);
    process_->setArguments(command.arguments);
    process_->setStandardOutputFile(QProcess::nullDevice());
    RunAsOurChild(*process_);
    connect(process_, &QProcess::readyReadStandardError, this, [this] { errors_ += process_->readAllStandardError(); });
    connect(process_, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { OnFinished(exitCode, status == QProcess::CrashExit); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that fails to start never emits finished. Other errors are left alone, as a
        // crash is followed by finished and would otherwise be handled twice.
        if (error == QProcess::FailedToStart)
            OnFinished(-1, true);
    });
    process_->start();
}

void DiscImageWriter::Cancel()
{
    // Only marks and kills; Ended comes later, when the process's end reaches OnFinished.
    cancelled_ = true;
    if (process_)
        KillGroup(*process_);
}

void DiscImageWriter::OnFinished(int exitCode, bool crashed)
{
    errors_ += process_->readAllStandardError();
    // Not deleted at once, because this runs inside one of the process's own signals. Clearing
    // process_ makes IsRunning false before Ended goes out.
    process_->deleteLater();
    process_ = nullptr;
    // Asked before the exit status, since the kill from Cancel shows up as a crash and would be
    // reported as the tool's failure.
    if (cancelled_) {
        End(Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "中止しました")));
        return;
    }
    if (crashed || exitCode != 0) {
        End(Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "%1 が失敗しました：%2"))
                .arg(QFileInfo(tool_).fileName(), LastLines(errors_)));
        return;
    }
    End(Finish());
}

QString DiscImageWriter::Finish()
{
    const qint64 bytes = QFileInfo(part_->fileName()).size();
    if (bytes > discBytes_)
        return Tr(QT_TRANSLATE_NOOP("DiscImageWriter",
                                    "イメージが %1 バイトで、ディスクの %2 バイトより大きくなりました"))
            .arg(bytes)
            .arg(discBytes_);
    // a file of the user's as any other, not the temporary file's 0600
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The umask can only be read by setting it, hence the two calls above; a mask of 022 gives
    // 0644. The sync comes before the rename, so that the final name doesn't appear before the
    // data is on disk.
    if (::fchmod(part_->handle(), 0666 & ~mask) != 0 || ::fsync(part_->handle()) != 0)
        return rtl::ErrorText(errno);
    const QByteArray from = QFile::encodeName(part_->fileName()), to = QFile::encodeName(path_);
    // Never over anything: where the file system knows no RENAME_NOREPLACE, a new link, which fails as well where the
    // name is taken.
    int renamed = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // Only a missing RENAME_NOREPLACE leads to the link; a taken name gives EEXIST and goes
    // straight to the error.
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
        renamed = ::link(from.constData(), to.constData());
        if (renamed == 0)
            ::unlink(from.constData());
    }
    if (renamed != 0)
        return rtl::ErrorText(errno);
    part_->setAutoRemove(false);
    // Syncing the folder makes the new name itself last through a power cut. A failure here is
    // ignored, as the image is already in place.
    const int folder = ::open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

void DiscImageWriter::End(const QString &error)
{
    // Deletes the partial file unless Finish turned auto-removal off, and does so before Ended, so
    // that receivers find the leftovers gone. Dropping staging_ removes the links, not the folders
    // they point to.
    part_.reset();
    staging_.reset();
    Q_EMIT Ended(
        error.isEmpty()
            ? QString()
            : Tr(QT_TRANSLATE_NOOP("DiscImageWriter", "ディスクイメージ %1 を作れません：%2")).arg(path_, error));
}

QStringList ImageContents(ImageLayout layout, const EncodeResult &result, const QString &folder)
{
    if (layout == ImageLayout::DvdVideo)
        return {folder};
    QStringList outputs;
    for (const EncodedRecording &recording : result.recordings)
        outputs << recording.output;
    return outputs;
}

QString WriteDiscImage(DiscImageWriter &writer, const QStringList &contents)
{
    QEventLoop loop;
    QString result;
    QObject::connect(&writer, &DiscImageWriter::Ended, &loop, [&](const QString &error) {
        result = error;
        loop.quit();
    });
    // Declared after the loop and destroyed on return, which puts the earlier signal handlers
    // back.
    const CancelOnSignals signals([&writer] { writer.Cancel(); });
    writer.Start(contents);
    loop.exec();
    return result;
}

QString ImageEncodeFolder(const QString &imagePath)
{
    const QFileInfo image(imagePath);
    // /home/disc.iso gives /home/.disc.iso.files.
    QString folder = image.absolutePath() + u"/."_s + image.fileName() + u".files"_s;
    const QFileInfo there(folder);
    // Ours means a real folder, not a link to one, holding the work folder; such a one is reused.
    const bool ours = there.isDir() && !there.isSymLink() &&
                      QFileInfo(QDir(folder).filePath(QLatin1String(EncodeFolder::WorkFolderName))).isDir();
    if ((there.exists() || there.isSymLink()) && !ours)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("DiscImageWriter",
                                 "%1 がもうあります。このプログラムのエンコードのフォルダーではありません"))
                .arg(folder));
    return folder;
}

void RemoveImageEncodeFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
}
