// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Media.h"

#include <QString>
#include <QStringList>

#include <optional>

// The image of a plan's disc, laid out by the Debian tool whose layout the plan's share of the disc was measured for.
enum class ImageLayout {
    Data,        // a CD or DVD of data: genisoimage's ISO 9660 with Joliet, Rock Ridge and a UDF bridge
    DataExtents, // a BD of data: xorriso's ISO 9660 (files of any size, in extents of 4 GiB) with Joliet, Rock Ridge
    DvdVideo     // genisoimage's DVD-Video layout (UDF and ISO 9660) of VIDEO_TS and AUDIO_TS
};

// The layout of the disc a plan fills; empty where it fills none (a storage size, a folder) or a Blu-ray video disc,
// whose BDMV no Debian tool authors.
std::optional<ImageLayout> ImageLayoutOf(const std::optional<Medium> &medium,
                                         const std::optional<VideoDiscFormat> &limits);

// One run of the tool that writes an image.
struct ImageCommand {
    QString tool; // its name, to be found on PATH
    QStringList arguments;
};

// The run that writes the image into `output`, named `label`. For a disc of data `contents` are the files, absolute,
// each in the image's root under its own name; for a DVD-Video it is the folder holding VIDEO_TS and AUDIO_TS alone,
// whose links are followed.
ImageCommand ImageCommandOf(ImageLayout layout, const QStringList &contents, const QString &output,
                            const QString &label);

// The volume name of an image, after its file: the letters and digits of its base name in capitals, "_" for the
// rest, up to 32; "QUORVANE" where it has none.
QString VolumeLabel(const QString &imagePath);
