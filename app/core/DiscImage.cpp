// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "DiscImage.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<ImageLayout> ImageLayoutOf(const std::optional<Medium> &medium,
                                         const std::optional<VideoDiscFormat> &limits)
{
    if (!medium)
        return std::nullopt;
    // Each Blu-ray medium is listed by name; whatever is not in the list goes the way of a CD or
    // DVD below.
    const bool bd = *medium == Medium::Bd || *medium == Medium::BdDl || *medium == Medium::BdXl;
    if (limits)
        return bd ? std::nullopt : std::optional(ImageLayout::DvdVideo);
    return bd ? ImageLayout::DataExtents : ImageLayout::Data;
}

ImageCommand ImageCommandOf(ImageLayout layout, const QStringList &contents, const QString &output,
                            const QString &label)
{
    // The options scripts/measure-disc-filesystems measured the layouts with.
    switch (layout) {
    case ImageLayout::Data:
        // With -allow-limited-size genisoimage admits a file too big for ISO 9660's size field;
        // its true size then stands in the UDF part alone, so -udf must stay with it.
        return {u"genisoimage"_s, QStringList{u"-quiet"_s, u"-input-charset"_s, u"utf-8"_s, u"-udf"_s, u"-J"_s,
                                              u"-joliet-long"_s, u"-R"_s, u"-iso-level"_s, u"3"_s,
                                              u"-allow-limited-size"_s, u"-V"_s, label, u"-o"_s, output} +
                                      contents};
    case ImageLayout::DataExtents:
        // "-as mkisofs" comes first, since it makes xorriso read the options after it as mkisofs
        // would.
        return {u"xorriso"_s, QStringList{u"-as"_s, u"mkisofs"_s, u"-quiet"_s, u"-J"_s, u"-joliet-long"_s, u"-R"_s,
                                          u"-iso-level"_s, u"3"_s, u"-V"_s, label, u"-o"_s, output} +
                                  contents};
    case ImageLayout::DvdVideo:
        return {u"genisoimage"_s,
                QStringList{u"-quiet"_s, u"-f"_s, u"-dvd-video"_s, u"-udf"_s, u"-V"_s, label, u"-o"_s, output} +
                    contents};
    }
    return {};
}

QString VolumeLabel(const QString &imagePath)
{
    constexpr qsizetype Longest = 32;
    QString label;
    // The name is cut before the mapping, which gives one character for one, so the label keeps
    // within Longest. Only the last suffix goes: "My film.v2.iso" becomes "MY_FILM_V2".
    for (const QChar c : QFileInfo(imagePath).completeBaseName().left(Longest)) {
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        label += kept ? c.toUpper() : u'_';
    }
    // A name with no ASCII letter or digit, such as "録画.iso", gives only underscores, and an empty
    // one gives nothing; both take the fallback.
    const bool named = std::ranges::any_of(label, [](QChar c) { return c != u'_'; });
    return named ? label : u"QUORVANE"_s;
}
