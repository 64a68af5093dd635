// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ContainerModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a recording file holds, in the window's units: MBytes are 1,000,000 bytes, kbit/s 1000 bit/s. A value
// that could not be read is empty.
struct Recording {
    // A file that is no recording: nothing but the reason.
    static Recording Refused(const QString &problem);

    QString problem; // why the file is no recording that can be read; empty when it is one
    double sizeMBytes = 0;
    std::optional<double> seconds;
    std::optional<double> videoKbps; // the first video stream; 0 without any
    std::optional<double> audioKbps; // all audio streams together; 0 without any
    QString format;                  // MediaInfo's name of the container ("MPEG-TS", "BDAV", ...)
    // The first video stream's picture and frames per second; empty without video or where not stated.
    std::optional<int> width = {};
    std::optional<int> height = {};
    std::optional<double> frameRate = {};
    std::optional<double> displayAspect = {}; // width over height as the picture is shown
    int audioStreams = 0;                     // how many audio streams the file holds
    // MediaInfo's names of the streams' formats ("AVC", "HEVC", "MPEG Video"; "AAC", "AC-3", "MPEG Audio"): the first
    // video stream's, empty without video or where not stated, and each audio stream's, empty where not stated.
    QString videoCodec = {};
    QStringList audioCodecs = {};

    // The recording time as the window's picker takes it: in days, rounded to the second; empty when unknown or a
    // day or longer.
    std::optional<double> PickerDays() const;
    // The names of the values that could not be read or do not fit the window, in the window's order.
    QStringList Missing() const;
    // The file's bytes per byte of its streams; empty when a rate or the duration is unknown or the streams are
    // empty.
    std::optional<double> Overhead() const;
    // What the recording's streams are stored in, to plan more like it: its container where the model knows it,
    // else the formula; its frame rate, else DefaultFrameRate; and its measured overhead where there is one.
    Packaging OwnPackaging() const;
};

// A set of recordings as one: the sizes and the durations add, each rate is the mean weighted by duration (unknown
// when any recording's rate or duration is), the format, picture size, frame rate, display aspect and number of audio
// streams are
// theirs when they share them, and so are the codecs. The recordings are all readable ones, and a set is never empty:
// an empty list throws std::invalid_argument.
Recording CombinedRecording(const QList<Recording> &recordings);

// MediaInfo's answers for one stream, as its text fields: milliseconds, bit/s and bytes.
struct StreamFields {
    QString duration;
    QString bitRate;
    QString streamSize;
    // a video stream's picture and frames per second
    QString width = {};
    QString height = {};
    QString frameRate = {};
    QString format = {};        // the codec, as MediaInfo names it
    QString displayAspect = {}; // a video stream's, as width over height ("1.778")
};

// MediaInfo's answers for a file.
struct MediaFields {
    QString format; // empty when MediaInfo did not recognise the file
    QString duration;
    QList<StreamFields> video;
    QList<StreamFields> audio;
};

// The values in MediaInfo's answers for a file of `bytes` bytes. A stream without a stated bit rate is measured
// as its size over its duration; one without any data has no rate. A file without a stream that holds data, or
// lasting under a second, is a fragment and refused.
Recording RecordingFromFields(const MediaFields &fields, qint64 bytes);
