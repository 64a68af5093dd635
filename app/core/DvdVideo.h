// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Media.h"
#include "Planner.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a DVD-Video takes of its titles: one television system for the disc, its picture and frame rate for every
// title, 4:3 or 16:9, AC-3 audio, and dvdauthor's description of the disc.

struct TvSystemFacts {
    TvSystem tv;
    const char *name;    // ntsc, pal: on the command line, in the settings file and for dvdauthor
    const char *caption; // NTSC, PAL
    int width;
    int height;
    double frameRate;
    const char *ffmpegRate;   // as ffmpeg's filters take it: 30000/1001
    const char *ffmpegTarget; // ffmpeg's -target for the disc's picture, rates and packs
};

const TvSystemFacts &FactsOf(TvSystem tv);
std::optional<TvSystem> TvSystemNamed(const QString &name);
QStringList TvSystemNames();

// The request's system, or where it has none that of most of its sources.
TvSystem DiscTvSystem(const PlanRequest &request);

// PAL's frame rates are 25 and 50 frames a second; every other rate is NTSC's.
TvSystem TvSystemOf(double frameRate);
// The system most of the recordings' frame rates belong to (a recording without video or frame rate has no say);
// NTSC where they are as many.
TvSystem DefaultTvSystem(const QList<PlanSource> &sources);

// A disc's titles, and the audio streams of a title.
inline constexpr int MaxDvdTitles = 99;
inline constexpr int MaxDvdAudioStreams = 8;
// A recording without video is given a black still picture for its length, as a title needs video: ffmpeg's MPEG-2
// of it takes 137 kbit/s at 720×480 and 29.97 fps whatever it is asked, a little more at PAL's larger frames.
inline constexpr double StillPictureKbps = 150;

enum class DvdAspect { Standard, Wide }; // 4:3, 16:9

// How a picture of a display aspect goes into the disc's frame: the aspect it is flagged with, the nearer of the two
// to its own, and the size it is scaled to, centred in the frame with black bars above and below (letterbox) or
// beside (pillarbox) where its shape is not that aspect's.
struct DvdPicture {
    DvdAspect aspect = DvdAspect::Wide;
    int width = 0;
    int height = 0;

    friend bool operator==(const DvdPicture &, const DvdPicture &) = default;
};

DvdPicture DvdPictureOf(TvSystem tv, double displayAspect);
// "4:3", "16:9"
QString AspectText(DvdAspect aspect);
// ffmpeg's filters that make the disc's frames of a recording's: its frame rate converted, scaled, padded and flagged.
QString DvdPictureFilter(TvSystem tv, const DvdPicture &picture);

// A recording as the disc takes it, for the plan: the disc's picture and frame rate (a recording without video gets
// the still picture at its own rate), at most MaxDvdAudioStreams audio streams (its audio rate theirs). Its own video
// rate bounds nothing: the disc's MPEG-2 of another picture is no copy of it. Its display aspect is kept.
PlanSource DvdSource(TvSystem tv, const PlanSource &source);

// The chapter marks dvdauthor takes for a title of `seconds`: one at its start and one every five minutes, or where
// that would make more than 99, every ten, fifteen, ... minutes.
QString DvdChapters(double seconds);

struct DvdTitle {
    QString file; // its program stream
    DvdAspect aspect = DvdAspect::Wide;
    double seconds = 0;
};

// dvdauthor's description of a disc whose VIDEO_TS and AUDIO_TS go into `folder`: a title set for each title (its
// aspect its own), played from the first in order, each going on to the next.
QString DvdauthorXml(TvSystem tv, const QList<DvdTitle> &titles, const QString &folder);

// The titles of a DVD-Video plan's outputs, in the set's order.
QList<DvdTitle> DvdTitles(const PlanRequest &request, const QStringList &outputs);
