// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The file side of reading a recording: MediaInfo parses what we feed it, so only a regular file is read, within
// a bounded number of bytes, and the seeks MediaInfo asks for (to a transport stream's end, say) are ours.
// The library is loaded at the first read, not linked: it brings some thirty libraries (a network and TLS stack
// among them) that a window which never reads a file has no use for.
#include "RecordingReader.h"

#include <MediaInfoDLL/MediaInfoDLL.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// MediaInfo takes the file in pieces of this size, as its own reader does; given a whole small file at once it
// stops early and states no rates for a transport stream.
constexpr size_t ChunkBytes = 64 << 10;
// Sampling reads several megabytes (7 of a 390 MB transport stream); this bounds it whatever MediaInfo asks for.
constexpr qint64 SampleBudget = 64LL << 20;
// A file whose rates sampling cannot tell is parsed whole up to this size (about two seconds); a larger one keeps
// what sampling found.
constexpr qint64 WholeParseBytes = 256LL << 20;
constexpr size_t Finalized = 0x08; // Open_Buffer_Continue's "no more data needed"

// Why MediaInfo cannot be used; empty once it is loaded, and it stays loaded.
const QString &MediaInfoProblem()
{
    static const QString problem = [] {
        // By its name alone, through the dynamic linker's own search: the header's loader would go on to the
        // current folder.
        MediaInfo_Module = ::dlopen(MEDIAINFODLL_NAME, RTLD_LAZY);
        if (!MediaInfo_Module)
            return QCoreApplication::translate("Recording", "MediaInfo ライブラリを読み込めません（%1）")
                .arg(QString::fromLocal8Bit(::dlerror()));
        // Looks up the functions; on a missing one it closes the library again.
        if (MediaInfoDLL_Load() != 1)
            return QCoreApplication::translate("Recording", "MediaInfo ライブラリ %1 に必要な関数がありません")
                .arg(QString::fromLatin1(MEDIAINFODLL_NAME));
        return QString();
    }();
    return problem;
}

QString FromMediaInfo(const MediaInfoDLL::String &text)
{
    return QString::fromStdWString(text);
}

StreamFields Stream(MediaInfoDLL::MediaInfo &info, MediaInfoDLL::stream_t kind, size_t number)
{
    const auto field = [&](const wchar_t *name) { return FromMediaInfo(info.Get(kind, number, name)); };
    return {field(L"Duration"), field(L"BitRate"),   field(L"StreamSize"), field(L"Width"),
            field(L"Height"),   field(L"FrameRate"), field(L"Format"),     field(L"DisplayAspectRatio")};
}

QList<StreamFields> Streams(MediaInfoDLL::MediaInfo &info, MediaInfoDLL::stream_t kind)
{
    QList<StreamFields> streams;
    for (size_t i = 0, count = info.Count_Get(kind); i < count; ++i)
        streams << Stream(info, kind, i);
    return streams;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// How much of the file MediaInfo reads: what it needs to sample the file (its start and end, mostly), or every
// byte, which measures each stream where the container states no rates (Matroska); that is for smaller files.
enum class Parse { Sampled, Whole };

// MediaInfo's answers after it has taken the file from its start until it has seen enough or the budget is
// spent; empty on a read error.
std::optional<MediaFields> Fields(int fd, qint64 size, Parse parse)
{
    MediaInfoDLL::MediaInfo info;
    // This object's own: the library-wide "ParseSpeed" would reach files read at the same time on other threads
    // (a Matroska file's whole parse changed a transport stream's rates). MediaInfo's usual 0.5 scans some 64 MB of
    // a transport stream for details we do not use; 0.3 gives the same duration and rates from several megabytes.
    info.Option(L"File_ParseSpeed", parse == Parse::Whole ? L"1" : L"0.3");
    info.Open_Buffer_Init(static_cast<MediaInfo_int64u>(size), 0);
    if (::lseek(fd, 0, SEEK_SET) < 0)
        return std::nullopt;
    std::vector<MediaInfo_int8u> chunk(ChunkBytes);
    for (qint64 read = 0; read < (parse == Parse::Whole ? size : SampleBudget);) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        read += got;
        if (info.Open_Buffer_Continue(chunk.data(), static_cast<size_t>(got)) & Finalized)
            break;
        const MediaInfo_int64u next = info.Open_Buffer_Continue_GoTo_Get();
        if (next != static_cast<MediaInfo_int64u>(-1)) {
            if (next >= static_cast<MediaInfo_int64u>(size) || ::lseek(fd, static_cast<off_t>(next), SEEK_SET) < 0)
                break;
            info.Open_Buffer_Init(static_cast<MediaInfo_int64u>(size), next);
        }
    }
    info.Open_Buffer_Finalize();
    return MediaFields{FromMediaInfo(info.Get(MediaInfoDLL::Stream_General, 0, L"Format")),
                       FromMediaInfo(info.Get(MediaInfoDLL::Stream_General, 0, L"Duration")),
                       Streams(info, MediaInfoDLL::Stream_Video), Streams(info, MediaInfoDLL::Stream_Audio)};
}

} // namespace

Recording ReadRecording(const QString &path)
{
    // Non-blocking, so that opening a FIFO returns at once; only a regular file is read after that.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno; // before the translation, which may set it
        return Recording::Refused(QCoreApplication::translate("Recording", "開けません（%1）")
                                      .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return Recording::Refused(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(status.st_mode))
        return Recording::Refused(QCoreApplication::translate("Recording", "フォルダーです"));
    if (!S_ISREG(status.st_mode))
        return Recording::Refused(QCoreApplication::translate("Recording", "通常のファイルではありません"));
    if (status.st_size == 0)
        return Recording::Refused(QCoreApplication::translate("Recording", "空のファイルです"));
    if (const QString &problem = MediaInfoProblem(); !problem.isEmpty())
        return Recording::Refused(problem);

    const qint64 size = status.st_size;
    std::optional<MediaFields> fields = Fields(file.fd, size, Parse::Sampled);
    if (fields) {
        Recording sampled = RecordingFromFields(*fields, size);
        if (!sampled.problem.isEmpty() || (sampled.videoKbps && sampled.audioKbps) || size > WholeParseBytes)
            return sampled;
        fields = Fields(file.fd, size, Parse::Whole);
    }
    if (!fields)
        return Recording::Refused(QCoreApplication::translate("Recording", "読み取りに失敗しました"));
    return RecordingFromFields(*fields, size);
}
