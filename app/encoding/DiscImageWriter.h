// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DiscImage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QTemporaryDir;
class QTemporaryFile;

// Writes a plan's disc image with its tool: under a hidden name of its own beside the image until the tool has
// written it whole, then, no larger than the disc, synced and given its name without replacing anything. Stopped or
// failing, it leaves nothing.
class DiscImageWriter : public QObject {
    Q_OBJECT

public:
    // Takes the image's path: refused (rtl::Exception saying why) where it exists, is one of the recordings or its
    // folder is not there, or where the layout's tool is not on PATH; all of it said before any encode.
    DiscImageWriter(ImageLayout layout, const QString &path, qint64 discBytes, const QStringList &recordings,
                    QObject *parent = nullptr);
    ~DiscImageWriter() override;
    DiscImageWriter(const DiscImageWriter &) = delete;
    DiscImageWriter &operator=(const DiscImageWriter &) = delete;

    const QString &Path() const { return path_; }
    ImageLayout Layout() const { return layout_; }
    qint64 DiscBytes() const { return discBytes_; }

    // Starts the tool on the encodes: for a disc of data the files, for a DVD-Video the folder holding VIDEO_TS
    // and AUDIO_TS. Ended follows in any case, never before Start returns.
    void Start(const QStringList &contents);
    void Cancel();
    bool IsRunning() const { return process_ != nullptr; }
    bool WasCancelled() const { return cancelled_; }

Q_SIGNALS:
    // `error` is empty where the image has its name.
    void Ended(const QString &error);

private:
    void OnFinished(int exitCode, bool crashed);
    void End(const QString &error);
    QString Finish();

    ImageLayout layout_;
    QString path_;
    qint64 discBytes_;
    QString tool_;
    bool cancelled_ = false;
    std::unique_ptr<QTemporaryFile> part_;
    std::unique_ptr<QTemporaryDir> staging_;
    QProcess *process_ = nullptr;
    QByteArray errors_;
};

struct EncodeResult;
// What the image of a run's encodes into `folder` holds, as Start takes it: the outputs for a disc of data, the
// folder holding VIDEO_TS and AUDIO_TS for a DVD-Video.
QStringList ImageContents(ImageLayout layout, const EncodeResult &result, const QString &folder);

// Writes the image to its end in an event loop of its own, for the command line; returns the error, empty where the
// image has its name.
QString WriteDiscImage(DiscImageWriter &writer, const QStringList &contents);

// Where an image's encodes go when no folder is given: a hidden folder beside it, after its name, kept until the image
// has its name so that a stopped run goes on with the outputs finished. Raises rtl::Exception where something of that
// name is there that no run of ours made.
QString ImageEncodeFolder(const QString &imagePath);
// Removes that folder and what the run made in it, once the image holds it.
void RemoveImageEncodeFolder(const QString &folder);
