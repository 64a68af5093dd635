// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The kinds of file whose additions to the streams the model knows. AsDesigned is none: the window's formula.
enum class Container { AsDesigned, Ts, M2ts, Ps, Mp4, Mkv };

// What the program knows of a container, in one place: the command line, the settings file, the window's menu and
// caption, and reading a recording all go by this table.
struct ContainerFacts {
    Container container;
    const char *name;                     // on the command line and in the settings file
    const char *caption;                  // the window's, before translation (context "Containers")
    std::span<const char *const> formats; // MediaInfo's names for such a file
    // MediaInfo's names of the codecs whose streams ffmpeg's muxer takes into such a file as they are (-c copy).
    std::span<const char *const> codecs;
    // How ffmpeg writes such a file: its muxer (-f), the muxer's options for it and the file name's extension; all
    // empty for the formula, which is no file.
    const char *muxer;
    std::span<const char *const> muxerOptions;
    const char *extension;
    bool files; // a plan of files may use it: it takes H.264, as the DVD's program stream does not
};

// Every row, the formula first and then the menu's order.
std::span<const ContainerFacts> AllContainers();
// The rows of the containers the model knows: all but the formula.
std::span<const ContainerFacts> ModelledContainers();
const ContainerFacts &FactsOf(Container container);

// The name on the command line and in the settings file ("ts", ...; "formula" for AsDesigned), and the container
// of a name; empty for a name not known.
QString ContainerName(Container container);
std::optional<Container> ContainerNamed(const QString &name);
// Every name, in the table's order, for a help text or an error message.
QStringList ContainerNames(std::span<const ContainerFacts> rows);

// The window's caption in the user's language.
QString ContainerCaption(Container container);

// Whether ffmpeg's muxer takes a stream of the codec MediaInfo names so into the container as it is; not one whose
// codec is unknown (empty).
bool TakesAsItIs(Container container, const QString &codec);

// Whether a plan of files may use the container (the formula is none, nor is the DVD's program stream).
bool IsFileContainer(Container container);

// The container of a file MediaInfo names so ("MPEG-TS", "BDAV", ...); empty for others.
std::optional<Container> ContainerOfFormat(const QString &format);
