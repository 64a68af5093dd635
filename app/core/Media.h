// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Containers.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The writable discs a plan can fill.
enum class Medium { Cd, Dvd, DvdDl, Bd, BdDl, BdXl };

// What a video disc's players take: its container and its largest rates; and what its files carry beside the
// container's own.
struct VideoDiscFormat {
    const char *caption; // "DVD-Video", "Blu-ray"
    Container container;
    double maxVideoKbps;
    double maxTotalKbps;             // video and audio together
    double navigationBytesPerSecond; // in a file with video, beside the container's streams
    // What the container's packs and headers add to the streams' peak rate, which maxTotalKbps holds: 1 where the
    // player's limit is on the streams alone.
    double peakOverhead;
    // The share of the video's peak rate that a plan gives its average at most, so that the encoder has room above
    // it for hard scenes.
    double averageShare;
};

// The video's peak rate a disc's players take beside audio of `audioKbps`: the format's largest video rate, or what
// its total limit leaves of the container's stream.
double PeakVideoKbps(const VideoDiscFormat &format, double audioKbps);
// The most a plan gives the video on average beside that audio.
double MostAverageVideoKbps(const VideoDiscFormat &format, double audioKbps);

// A DVD-Video's television system: one for the whole disc.
enum class TvSystem { Ntsc, Pal };

// One disc, in one home: its name on the command line, its menu caption, its writable bytes, what the file system
// takes of them for a data disc, and the video format it may carry.
struct MediumFacts {
    Medium medium;
    const char *name;    // cd, dvd, dvd-dl, bd, bd-dl, bd-xl
    const char *caption; // the menu's, before translation (context "Media")
    qint64 discBytes;    // what can be written, file system included
    // What the file system takes: a fixed part, and a part for each file (its entry, its last sector's rest).
    qint64 fileSystemBytes;
    qint64 fileSystemBytesPerFile;
    // The video disc's structure on top of its file system, for each title; empty for a disc of data alone.
    std::optional<VideoDiscFormat> video;
    qint64 videoStructureBytes;
    qint64 videoStructureBytesPerTitle;
};

std::span<const MediumFacts> AllMedia();
const MediumFacts &FactsOf(Medium medium);
std::optional<Medium> MediumNamed(const QString &name);
// Every name, in the table's order, for a help text or an error message.
QStringList MediumNames();
QString MediumCaption(Medium medium);

// How a plan writes the recordings onto a disc: as files of any container, or as the disc's own video format.
enum class DiscUse { Data, Video };

// The bytes `files` recordings may take on the disc together, once its file system (and for a video disc its
// structure, one title a recording) has taken its share; 0 where that is all. A disc without a video format is
// always one of data.
qint64 UsableBytes(Medium medium, DiscUse use, int files);

// The bytes free to the user in the file system that holds `folder`; empty where it is no folder or its file
// system cannot say.
std::optional<qint64> FolderFreeBytes(const QString &folder);
