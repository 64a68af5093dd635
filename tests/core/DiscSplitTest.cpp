// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A set onto several discs: the fewest discs at the least quality, each a run of the set in its order and filled,
// the most even split of those, and the sets that the discs asked cannot hold.
#include "DiscSplit.h"

#include "CaseName.h"
#include "Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

PlanSource Episode(int number, double minutes, int width, int height, double fps, double audioKbps = 192)
{
    return {u"episode%1.ts"_s.arg(number), minutes * 60, width, height, fps, audioKbps};
}

QList<PlanSource> Season(int episodes, double minutes, int width, int height, double fps)
{
    QList<PlanSource> sources;
    for (int i = 1; i <= episodes; ++i)
        sources << Episode(i, minutes, width, height, fps);
    return sources;
}

DiscSplitRequest OntoMedium(Medium medium, QList<PlanSource> sources, bool video)
{
    DiscSplitRequest request;
    request.plan.sources = std::move(sources);
    if (video) {
        request.plan.limits = FactsOf(medium).video;
        request.plan.container = request.plan.limits->container;
    }
    const DiscUse use = video ? DiscUse::Video : DiscUse::Data;
    request.capacityFor = [medium, use](qsizetype files) { return UsableBytes(medium, use, int(files)); };
    request.leastBitsPerPixel = DefaultLeastBitsPerPixel(request.plan);
    return request;
}

struct SplitCase {
    const char *name;
    DiscSplitRequest request;
    qsizetype discs; // the fewest, or those asked
};

// What every split keeps: the discs in the set's order without a gap, each within its capacity less its margin and
// filled where not every recording is held, every recording at the least quality or held below it.
void ExpectAGoodSplit(const DiscSplitRequest &request, const QList<DiscPlan> &discs)
{
    qsizetype next = 0;
    for (const DiscPlan &disc : discs) {
        SCOPED_TRACE(disc.first);
        EXPECT_EQ(disc.first, next);
        ASSERT_FALSE(disc.request.sources.isEmpty());
        for (qsizetype i = 0; i < disc.request.sources.size(); ++i)
            EXPECT_EQ(disc.request.sources[i].file, request.plan.sources[next + i].file);
        next += disc.request.sources.size();
        EXPECT_EQ(disc.request.capacityBytes, request.capacityFor(disc.request.sources.size()));
        const double target = double(disc.request.capacityBytes) * (1 - request.plan.marginPercent / 100);
        EXPECT_LE(disc.plan.totalBytes, target);
        const bool allHeld = std::ranges::all_of(
            disc.plan.encodes, [](const PlannedEncode &e) { return e.held != Held::No && e.held != Held::Floor; });
        if (!allHeld) {
            EXPECT_GE(disc.plan.totalBytes, 0.995 * target);
        }
        for (const PlannedEncode &encode : disc.plan.encodes) {
            if (encode.bitsPerPixel && encode.held == Held::No) {
                EXPECT_GE(*encode.bitsPerPixel, request.leastBitsPerPixel * (1 - 1e-6));
            }
        }
    }
    EXPECT_EQ(next, request.plan.sources.size());
}

DiscSplitRequest Asked(DiscSplitRequest request, qsizetype discs)
{
    request.discs = discs;
    return request;
}

// The bits per pixel of the recordings nothing holds: the disc's common quality.
double DiscQuality(const DiscPlan &disc)
{
    double quality = 0;
    for (const PlannedEncode &encode : disc.plan.encodes) {
        if (encode.held == Held::No && encode.bitsPerPixel)
            quality = *encode.bitsPerPixel;
    }
    return quality;
}

} // namespace

class DiscSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DiscSplitTest, PutsTheSetInOrderOntoTheDiscsEachFilled)
{
    const SplitCase &c = GetParam();
    const QList<DiscPlan> discs = SplitOntoDiscs(c.request);
    EXPECT_EQ(discs.size(), c.discs);
    ExpectAGoodSplit(c.request, discs);
    if (!c.request.discs) {
        EXPECT_EQ(FewestDiscs(c.request), c.discs);
    }
}

TEST_P(DiscSplitTest, SaysHowManyDiscsItNeedsOnFewer)
{
    const SplitCase &c = GetParam();
    const qsizetype fewest = FewestDiscs(c.request);
    EXPECT_EQ(SplitOntoDiscs(Asked(c.request, fewest)).size(), fewest);
    if (fewest < 2)
        return;
    DiscSplitRequest fewer = c.request;
    fewer.discs = fewest - 1;
    try {
        SplitOntoDiscs(fewer);
        FAIL() << "fits onto fewer discs than the fewest";
    } catch (const rtl::Exception &error) {
        EXPECT_TRUE(error.message().contains(u"%1 枚要ります"_s.arg(fewest))) << error.message().toStdString();
    }
}

namespace {

DiscSplitRequest WithLeast(DiscSplitRequest request, double bitsPerPixel, SameBy same = SameBy::Quality)
{
    request.leastBitsPerPixel = bitsPerPixel;
    request.plan.same = same;
    return request;
}

DiscSplitRequest OfCapacity(QList<PlanSource> sources, double mbytes)
{
    DiscSplitRequest request;
    request.plan.sources = std::move(sources);
    request.capacityFor = [mbytes](qsizetype) { return qint64(mbytes * 1e6); };
    request.leastBitsPerPixel = DefaultLeastBitsPerPixel(request.plan);
    return request;
}

// Episodes of a 1080p series and a DVD's 576i ones; a set where the long film in the middle takes a disc of its own.
const QList<PlanSource> HdSeason = Season(13, 45, 1920, 1080, 29.97);
const QList<PlanSource> SdSeason = Season(26, 24, 720, 576, 25);
QList<PlanSource> WithFilm()
{
    QList<PlanSource> sources = Season(6, 45, 1920, 1080, 29.97);
    sources.insert(3, Episode(99, 180, 1920, 1080, 29.97));
    return sources;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Sets, DiscSplitTest,
    ::testing::Values(
        // 45 min of 1080p at 29.97 fps and 0.08 bpp: 4971 kbit/s of video, 192 of audio, 1.74 GB each; a BD-25's
        // 24.8 GB less its margin takes all 13 of them, a DVD-9's 8.4 GB four, a DVD's 4.65 GB two
        SplitCase{"HdSeasonOnOneBd", OntoMedium(Medium::Bd, HdSeason, false), 1},
        SplitCase{"HdSeasonOnDvdDl", OntoMedium(Medium::DvdDl, HdSeason, false), 4},
        SplitCase{"HdSeasonOnDvd", OntoMedium(Medium::Dvd, HdSeason, false), 7},
        // MPEG-2 at 0.2 bpp of 576i: 2074 kbit/s of video, 0.41 GB for 24 min; eleven a DVD, twenty a DVD-9
        SplitCase{"SdSeasonOnDvdVideo", OntoMedium(Medium::Dvd, SdSeason, true), 3},
        SplitCase{"SdSeasonOnDvdDlVideo", OntoMedium(Medium::DvdDl, SdSeason, true), 2},
        SplitCase{"MoreDiscsThanTheFewest", Asked(OntoMedium(Medium::Dvd, HdSeason, false), 9), 9},
        SplitCase{"ADiscForEachRecording", Asked(OntoMedium(Medium::Dvd, HdSeason, false), 13), 13},
        // the film's 6.97 GB fits a DVD-9 only alone: three episodes, the film, three episodes
        SplitCase{"AFilmAmongEpisodes", OntoMedium(Medium::DvdDl, WithFilm(), false), 3},
        // 18.6 Mbit/s of video, 6.35 GB each: three a BD-25
        SplitCase{"AHigherLeastQuality", WithLeast(OntoMedium(Medium::Bd, HdSeason, false), 0.3), 5},
        SplitCase{"TheSameRate", WithLeast(OntoMedium(Medium::DvdDl, WithFilm(), false), 0.08, SameBy::Rate), 3},
        SplitCase{"ACapacity", OfCapacity(HdSeason, 2000), 13},
        // more discs than a word of bits counts
        SplitCase{"SeventyDiscs", OfCapacity(Season(140, 45, 1920, 1080, 29.97), 4000), 70},
        SplitCase{"SeventyDiscsOfThreeAsked", Asked(OfCapacity(Season(140, 45, 1920, 1080, 29.97), 6000), 70), 70},
        // with the same rate, a picture so large that its floor is past the encoder's most takes that whatever the
        // others get: it asks nothing of them, and one disc holds both
        SplitCase{
            "APictureTheFloorHoldsHigh",
            WithLeast(OfCapacity({Episode(1, 10, 1280, 720, 59.94), Episode(2, 1.0 / 3, 701920, 1080, 23.976)}, 8500),
                      0.08, SameBy::Rate),
            1},
        // in M2TS with the disc's structure, 1.8 GB each: thirteen a disc
        SplitCase{"BluRayVideo", OntoMedium(Medium::Bd, Season(40, 45, 1920, 1080, 29.97), true), 4},
        // the quality of the Blu-ray format each is encoded in (1080i), not of its own 2160p59.94
        SplitCase{"UltraHdInABluRayFormat",
                  WithLeast(OntoMedium(Medium::Bd, Season(3, 45, 3840, 2160, 59.94), true), 0.3), 1}),
    CaseName());

TEST(DiscSplit, GivesTheEvenestSplit)
{
    // ten equal recordings of 1.74 GB, of which a disc holds four: 4 + 3 + 3 in some order, not 4 + 4 + 2
    const DiscSplitRequest request = OfCapacity(Season(10, 45, 1920, 1080, 29.97), 7200);
    const QList<DiscPlan> discs = SplitOntoDiscs(request);
    ASSERT_EQ(discs.size(), 3);
    QList<qsizetype> counts;
    for (const DiscPlan &disc : discs)
        counts << disc.request.sources.size();
    std::ranges::sort(counts);
    EXPECT_EQ(counts, (QList<qsizetype>{3, 3, 4}));
}

TEST(DiscSplit, RaisesTheWorstDiscAsHighAsItGoes)
{
    // with the film in the middle, the split's worst disc is as good as the best of every split onto as many discs
    const DiscSplitRequest request = Asked(OntoMedium(Medium::DvdDl, WithFilm(), false), 4);
    const QList<DiscPlan> discs = SplitOntoDiscs(request);
    double worst = 1e9;
    for (const DiscPlan &disc : discs)
        worst = std::min(worst, DiscQuality(disc));
    // every split of the seven into four runs, each planned as a disc of its own
    const qsizetype n = request.plan.sources.size();
    double best = 0;
    for (qsizetype a = 1; a < n; ++a) {
        for (qsizetype b = a + 1; b < n; ++b) {
            for (qsizetype c = b + 1; c < n; ++c) {
                const qsizetype starts[] = {0, a, b, c, n};
                double splitWorst = 1e9;
                try {
                    for (int d = 0; d < 4; ++d) {
                        DiscPlan disc;
                        disc.request = request.plan;
                        disc.request.sources = request.plan.sources.mid(starts[d], starts[d + 1] - starts[d]);
                        disc.request.capacityBytes = request.capacityFor(disc.request.sources.size());
                        disc.plan = FitPlan(disc.request);
                        splitWorst = std::min(splitWorst, DiscQuality(disc));
                    }
                } catch (const rtl::Exception &) {
                    continue;
                }
                best = std::max(best, splitWorst);
            }
        }
    }
    EXPECT_NEAR(worst, best, 1e-5 * best);
}

TEST(DiscSplit, RefusesWhatNoDiscsHold)
{
    struct Refused {
        const char *name;
        DiscSplitRequest request;
        const char *says;
    };
    const Refused cases[] = {
        {"FilmTooLargeForADisc", OntoMedium(Medium::Dvd, WithFilm(), false), "episode99.ts: 画質 0.08 ビット/画素"},
        {"MoreDiscsThanRecordings", Asked(OntoMedium(Medium::Bd, HdSeason, false), 14),
         "録画 13 件を 14 枚のディスクには分けられません"},
        {"NoDisc", Asked(OntoMedium(Medium::Bd, HdSeason, false), 0), "録画 13 件を 0 枚"},
        {"NoLeastQuality", WithLeast(OntoMedium(Medium::Bd, HdSeason, false), -1), "最低の画質が正しくありません"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SplitOntoDiscs(c.request);
            ADD_FAILURE() << "split";
        } catch (const rtl::Exception &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
        }
    }
}

TEST(DiscSplit, NamesTheFoldersToSortInOrder)
{
    EXPECT_EQ(DiscFolderName(1, 3), u"disc 1"_s);
    EXPECT_EQ(DiscFolderName(3, 12), u"disc 03"_s);
    EXPECT_EQ(DiscFolderName(12, 12), u"disc 12"_s);
}

// Each disc's image beside the one asked for, the disc's name before the extension, the folder kept as given.
TEST(DiscSplit, NamesEachDiscsImage)
{
    EXPECT_EQ(DiscImagePath(u"season.iso"_s, 2, 3), u"season disc 2.iso"_s);
    EXPECT_EQ(DiscImagePath(u"/media/out/season.iso"_s, 1, 12), u"/media/out/season disc 01.iso"_s);
    EXPECT_EQ(DiscImagePath(u"./a.b.iso"_s, 3, 3), u"./a.b disc 3.iso"_s);
    EXPECT_EQ(DiscImagePath(u"images/season"_s, 1, 2), u"images/season disc 1"_s);
}

TEST(DiscSplit, DefaultsToMoreQualityForMpeg2)
{
    PlanRequest files;
    PlanRequest dvdVideo;
    dvdVideo.limits = FactsOf(Medium::Dvd).video;
    dvdVideo.container = dvdVideo.limits->container;
    EXPECT_DOUBLE_EQ(DefaultLeastBitsPerPixel(files), 0.08);
    EXPECT_DOUBLE_EQ(DefaultLeastBitsPerPixel(dvdVideo), 0.2);
}
