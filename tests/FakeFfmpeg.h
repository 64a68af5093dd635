// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

// The encoding layer's fake ffmpeg and dvdauthor (tests/encoding/fake-ffmpeg and fake-dvdauthor, which say what they
// write) first on PATH, for the window's tests of the list's encodes.

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// While it lives, PATH starts with a folder whose ffmpeg and dvdauthor are the fakes, and the fake's settings made with
// Set are in the environment; both are as before afterwards.
class FakeFfmpeg {
public:
    FakeFfmpeg()
        : path_(qgetenv("PATH"))
    {
        EXPECT_TRUE(folder_.isValid());
        EXPECT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("bin")));
        EXPECT_TRUE(QFile::link(QStringLiteral(FAKE_FFMPEG), folder_.filePath(QStringLiteral("bin/ffmpeg"))));
        EXPECT_TRUE(QFile::link(QStringLiteral(FAKE_DVDAUTHOR), folder_.filePath(QStringLiteral("bin/dvdauthor"))));
        qputenv("PATH", QFile::encodeName(folder_.filePath(QStringLiteral("bin"))) + ':' + path_);
        Set("FAKE_FFMPEG_LOG", folder_.filePath(QStringLiteral("ffmpeg.log")));
        // a DVD-Video's still picture for a recording without video: a recording of video and one audio stream
        Set("FAKE_FFMPEG_STILL", QStringLiteral(RECORDINGS_DIR "/clip.mkv"));
    }
    ~FakeFfmpeg()
    {
        for (const QByteArray &name : set_)
            qunsetenv(name.constData());
        qputenv("PATH", path_);
    }
    FakeFfmpeg(const FakeFfmpeg &) = delete;
    FakeFfmpeg &operator=(const FakeFfmpeg &) = delete;

    void Set(const char *name, const QString &value)
    {
        qputenv(name, QFile::encodeName(value));
        set_ << name;
    }

    // Each second pass writes part of its output and waits to be killed: HoldsNow says when one does.
    void Hold()
    {
        Set("FAKE_FFMPEG_HOLD", QStringLiteral("/"));
        Set("FAKE_FFMPEG_HELD", folder_.filePath(QStringLiteral("held")));
    }
    bool HoldsNow() const
    {
        return QTest::qWaitFor([this] { return QFileInfo::exists(folder_.filePath(QStringLiteral("held"))); }, 30000);
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
    QByteArrayList set_;
};
