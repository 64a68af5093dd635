// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// What a DVD-Video takes of its titles: the disc's television system, how each picture goes into its frame, the
// recordings as the plan then sees them, their encodes, the chapters and dvdauthor's description of the disc.
#include "DvdVideo.h"
#include "CaseName.h"
#include "EncodeSettings.h"
#include "Exception.h"
#include "PlanTarget.h"
#include "QStringPrinter.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace {

using ::PrintTo; // NOLINT(misc-unused-using-decls)

// A ten-minute recording with two audio streams that share 384 kbit/s. Display aspect, video rate
// and codecs are left unset, so a test that needs one sets it on the result. The 600 seconds come
// back in the still-picture test as the d=600.000 of the generated input.
PlanSource Video(double fps, int width = 1920, int height = 1080)
{
    return PlanSource{.file = u"/rec/film.ts"_s,
                      .seconds = 600,
                      .width = width,
                      .height = height,
                      .frameRate = fps,
                      .audioKbps = 384,
                      .audioStreams = 2};
}

// The same recording with its picture taken away: file, length and audio stay those of Video().
// Size and frame rate are cleared along with hasVideo, so nothing about a picture is left for the
// code under test to read.
PlanSource Radio()
{
    // The 25 only satisfies the parameter; it is cleared again below and must not count as a vote
    // for PAL.
    PlanSource source = Video(25);
    source.hasVideo = false;
    source.width = source.height = std::nullopt;
    source.frameRate = std::nullopt;
    return source;
}

struct TvCase {
    std::string name;
    QList<double> frameRates; // 0: a recording without video
    TvSystem tv;
};

class DefaultTv : public ::testing::TestWithParam<TvCase> {};

TEST_P(DefaultTv, IsTheSystemMostOfTheFrameRatesBelongTo)
{
    QList<PlanSource> sources;
    for (const double fps : GetParam().frameRates)
        sources << (fps > 0 ? Video(fps) : Radio());
    EXPECT_EQ(DefaultTvSystem(sources), GetParam().tv);
}

// Votes are counted per recording. In Pal25And50 two PAL rates outvote 29.97, and in
// NtscFilmAndSixty the film rates 23.976 and 24 count for NTSC beside 59.94, three to one.
// RadioHasNoSay has two recordings without video and one at 25: were the two counted as NTSC they
// would win, so PAL shows that they are left out. With no votes at all the count is a tie at zero,
// which goes to NTSC as in ATieIsNtsc.
INSTANTIATE_TEST_SUITE_P(DvdVideo, DefaultTv,
                         ::testing::Values(TvCase{"Pal25And50", {25, 50, 29.97}, TvSystem::Pal},
                                           TvCase{"NtscFilmAndSixty", {23.976, 24, 59.94, 25}, TvSystem::Ntsc},
                                           TvCase{"ATieIsNtsc", {25, 30}, TvSystem::Ntsc},
                                           TvCase{"RadioHasNoSay", {0, 0, 25}, TvSystem::Pal},
                                           TvCase{"NothingToGoBy", {0}, TvSystem::Ntsc}),
                         CaseName());

struct PictureCase {
    std::string name;
    TvSystem tv;
    double displayAspect;
    // The disc's aspect and the size of the scaled picture inside the frame, before bars are
    // added; the frame itself is 720x480 or 720x576 by the system.
    DvdPicture picture;
    const char *filter;
};

class DiscPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(DiscPicture, KeepsTheDisplayAspectInTheNearerOfTheTwo)
{
    const PictureCase &c = GetParam();
    EXPECT_EQ(DvdPictureOf(c.tv, c.displayAspect), c.picture);
    // The filter is built from the expected picture and not from the one just computed, so a wrong
    // size fails the line above without failing this one too.
    EXPECT_EQ(DvdPictureFilter(c.tv, c.picture), QLatin1String(c.filter));
}

// The frame's shape comes from setdar and not from its pixel count, so one side is full and the
// other shrinks by the ratio of the two aspects, to the nearest even number. For 3:2 in 4:3 the
// height is 480 * 1.3333 / 1.5 = 426.7, so 426; for 1.85 in 16:9 it is 480 * 1.7778 / 1.85 =
// 461.3, so 462. For 5:4 in 4:3 the width is 720 * 1.25 / 1.3333 = 675, so 676. The pad offsets of
// -1 make ffmpeg centre the picture.
INSTANTIATE_TEST_SUITE_P(DvdVideo, DiscPicture,
                         ::testing::Values(PictureCase{"WideFillsTheFrame",
                                                       TvSystem::Ntsc,
                                                       16.0 / 9,
                                                       {DvdAspect::Wide, 720, 480},
                                                       "fps=30000/1001,scale=720:480,pad=720:480:-1:-1,setdar=16/9"},
                                           PictureCase{"StandardFillsTheFrame",
                                                       TvSystem::Pal,
                                                       4.0 / 3,
                                                       {DvdAspect::Standard, 720, 576},
                                                       "fps=25,scale=720:576,pad=720:576:-1:-1,setdar=4/3"},
                                           // 3:2 (720x480 of square pixels) is nearer 4:3: bars above and below
                                           PictureCase{"ThreeByTwoLetterboxedInFourByThree",
                                                       TvSystem::Ntsc,
                                                       1.5,
                                                       {DvdAspect::Standard, 720, 426},
                                                       "fps=30000/1001,scale=720:426,pad=720:480:-1:-1,setdar=4/3"},
                                           // 5:4 (720x576 of square pixels) is 4:3's, pillarboxed
                                           PictureCase{"FiveByFourPillarboxed",
                                                       TvSystem::Pal,
                                                       1.25,
                                                       {DvdAspect::Standard, 676, 576},
                                                       "fps=25,scale=676:576,pad=720:576:-1:-1,setdar=4/3"},
                                           PictureCase{"ScopeLetterboxedInSixteenByNine",
                                                       TvSystem::Pal,
                                                       2.39,
                                                       {DvdAspect::Wide, 720, 428},
                                                       "fps=25,scale=720:428,pad=720:576:-1:-1,setdar=16/9"},
                                           // 1.85:1 is nearer 16:9 by its ratio
                                           PictureCase{"FlatIsWide",
                                                       TvSystem::Ntsc,
                                                       1.85,
                                                       {DvdAspect::Wide, 720, 462},
                                                       "fps=30000/1001,scale=720:462,pad=720:480:-1:-1,setdar=16/9"},
                                           PictureCase{"UnknownIsWide",
                                                       TvSystem::Ntsc,
                                                       0,
                                                       {DvdAspect::Wide, 720, 480},
                                                       "fps=30000/1001,scale=720:480,pad=720:480:-1:-1,setdar=16/9"}),
                         CaseName());

TEST(DvdVideoSource, TakesTheDiscsPictureAndKeepsItsOwnAspect)
{
    const PlanSource film = DvdSource(TvSystem::Pal, Video(59.94, 1440, 1080));
    EXPECT_EQ(film.width, 720);
    EXPECT_EQ(film.height, 576);
    EXPECT_EQ(film.frameRate, 25);
    // No aspect was stated, so it is taken from the recording's own 1440x1080 before the size is
    // replaced. Worked out afterwards from 720x576 it would be 1.25 instead of 1.333, and the
    // picture would get the wrong bars.
    EXPECT_DOUBLE_EQ(*film.displayAspect, 1440.0 / 1080);
    EXPECT_FALSE(film.still);
    EXPECT_EQ(film.videoKbps, std::nullopt) << "its own rate says nothing of the disc's MPEG-2";

    // a stated display aspect is the one kept: anamorphic 1440x1080 shown at 16:9
    PlanSource anamorphic = Video(29.97, 1440, 1080);
    anamorphic.displayAspect = 16.0 / 9;
    // The pixel size alone would give 4:3 here, so the result shows that the stated aspect goes
    // before the one derived from width and height.
    EXPECT_DOUBLE_EQ(*DvdSource(TvSystem::Ntsc, anamorphic).displayAspect, 16.0 / 9);

    // A DVD title needs a picture, so a recording without video becomes one with a still picture
    // at a fixed rate and the disc's frame size.
    const PlanSource radio = DvdSource(TvSystem::Ntsc, Radio());
    EXPECT_TRUE(radio.hasVideo);
    EXPECT_TRUE(radio.still);
    EXPECT_EQ(radio.videoKbps, StillPictureKbps);
    EXPECT_EQ(radio.width, 720);
    EXPECT_EQ(radio.height, 480);
    // The source passed in here already says it has video, yet its rate has to survive, unlike the
    // rate of a real recording.
    EXPECT_EQ(DvdSource(TvSystem::Ntsc, radio).videoKbps, StillPictureKbps) << "taken twice, the same";

    PlanSource many = Video(25);
    many.audioStreams = 10;
    many.audioKbps = 1000;
    many.audioCodecs = QStringList(10, u"AC-3"_s);
    const PlanSource eight = DvdSource(TvSystem::Pal, many);
    EXPECT_EQ(eight.audioStreams, MaxDvdAudioStreams);
    // The audio rate is the sum over all streams, so dropping two of ten leaves 1000 * 8 / 10 =
    // 800. The codec list is cut to the same length to stay in step with the stream count.
    EXPECT_DOUBLE_EQ(eight.audioKbps, 800);
    EXPECT_EQ(eight.audioCodecs.size(), MaxDvdAudioStreams);
}

// Builds a request the way a DVD-Video target does. The sources have to be in the request before
// ApplyTo, which rewrites them as the disc's and sets the system.
PlanRequest DvdRequest(const QList<PlanSource> &sources, std::optional<TvSystem> tv = {})
{
    PlanRequest request;
    request.sources = sources;
    // The empty second field is the container: without one the disc is a DVD-Video, with one it
    // holds files. An empty tv leaves the system to the recordings.
    const PlanTarget target{PlanTarget::Disc{Medium::Dvd}, std::nullopt, tv};
    RoomOf(target, sources.size()).ApplyTo(request);
    return request;
}

TEST(DvdVideoRoom, ATargetsSystemOrTheRecordingsGoesIntoTheRequest)
{
    EXPECT_EQ(DvdRequest({Video(25), Video(50)}).tvSystem, TvSystem::Pal);
    EXPECT_EQ(DvdRequest({Video(25), Video(50)}, TvSystem::Ntsc).tvSystem, TvSystem::Ntsc);
    const PlanRequest ntsc = DvdRequest({Video(25)}, TvSystem::Ntsc);
    EXPECT_EQ(ntsc.sources[0].height, 480);
    // The exact NTSC rate is 30000/1001 = 29.97003, hence a tolerance instead of equality.
    EXPECT_NEAR(*ntsc.sources[0].frameRate, 29.97, 0.001);

    // files on a disc of data keep their pictures and have no system
    PlanRequest files;
    files.sources = {Video(25)};
    RoomOf({PlanTarget::Disc{Medium::Dvd}, Container::Mkv}, 1).ApplyTo(files);
    EXPECT_EQ(files.tvSystem, std::nullopt);
    EXPECT_EQ(files.sources[0].height, 1080);
}

TEST(DvdVideoRoom, TakesNinetyNineTitlesAndRefusesMore)
{
    const PlanTarget dvd{PlanTarget::Disc{Medium::DvdDl}};
    EXPECT_NO_THROW(CheckTitles(dvd, MaxDvdTitles));
    EXPECT_NO_THROW(RoomOf(dvd, MaxDvdTitles));
    // Caught by hand rather than with EXPECT_THROW because the message is checked too: it has to
    // name both the limit and the number of recordings given.
    try {
        RoomOf(dvd, MaxDvdTitles + 1);
        FAIL() << "100 titles taken";
    } catch (const rtl::Exception &error) {
        EXPECT_EQ(error.message(), u"DVD-Video のタイトルは 99 までですが、録画が 100 あります"_s);
    }
    // files on the same disc, and a Blu-ray, are no DVD-Video
    EXPECT_NO_THROW(CheckTitles({PlanTarget::Disc{Medium::Dvd}, Container::Ps}, 500));
    EXPECT_NO_THROW(CheckTitles({PlanTarget::Disc{Medium::Bd}}, 500));
}

TEST(DvdVideoEncode, MakesTheDiscsFramesAndAStillPictureForARecordingWithoutVideo)
{
    const PlanRequest request = DvdRequest({Video(59.94, 1280, 720), Radio()}, TvSystem::Ntsc);
    // The source is taken from the request and not from the list passed in, since the request's
    // copy already has the disc's size, rate and still flag.
    const QStringList film =
        EncodeOf(request, request.sources[0], {6000, 384}).OutputRun().Arguments(u"in"_s, u"out"_s, u"log"_s);
    EXPECT_THAT(film, ::testing::IsSupersetOf({u"fps=30000/1001,scale=720:480,pad=720:480:-1:-1,setdar=16/9"_s,
                                               u"ntsc-dvd"_s, u"0:v:0"_s}));
    // A recording with its own picture needs no second input; the generated one is for stills.
    EXPECT_EQ(film.count(u"-i"_s), 1);

    const RecordingEncode radio = EncodeOf(request, request.sources[1], {StillPictureKbps, 384});
    ASSERT_EQ(radio.runs.size(), 2) << "two passes, as for any video";
    const QStringList second = radio.OutputRun().Arguments(u"in"_s, u"out"_s, u"log"_s);
    // Finds the second -i by searching from just past the first. With one input or none the search
    // gives -1, which the assertion below stops before the slice is taken.
    const auto input = second.indexOf(u"-i"_s, second.indexOf(u"-i"_s) + 1);
    ASSERT_GT(input, 0) << second.join(u' ').toStdString();
    // The slice starts two arguments before -i, because ffmpeg applies -f lavfi to the input that
    // follows it. The colour source would run without end, so d limits it to the recording's 600
    // seconds.
    EXPECT_EQ(second.mid(input - 2, 4),
              (QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=c=black:s=720x480:r=30000/1001:d=600.000"_s}));
    // The picture comes from the generated input 1 and the sound from the recording, input 0. The
    // question mark makes ffmpeg skip a stream that is not there instead of failing.
    EXPECT_THAT(second, ::testing::IsSupersetOf({u"1:v:0"_s, u"0:a:0?"_s, u"0:a:1?"_s}));
    EXPECT_EQ(radio.audioStreams, 2);
}

TEST(DvdVideoChapters, MarkEveryFiveMinutesAndNoneInTheLastSecond)
{
    // 99 chapters at most: 8:15:00 takes them every five minutes, a second more every ten
    EXPECT_EQ(DvdChapters(99 * 300 + 1).count(u','), 98);
    // The recording lasts 29701 seconds. A mark at 29700 (8:15:00) would leave a chapter of one
    // second, so it is dropped and 8:10:00 is the 99th and last.
    EXPECT_THAT(DvdChapters(99 * 300 + 1).toStdString(), ::testing::EndsWith(",8:10:00"));
    // One second more and the mark at 29700 would stand as the 100th, so the step grows to 600
    // seconds: marks from 0 to 29400 make 50 chapters, 49 commas.
    EXPECT_EQ(DvdChapters(99 * 300 + 2).count(u','), 49);
    EXPECT_THAT(DvdChapters(99 * 300 + 2).toStdString(), ::testing::StartsWith("0,0:10:00,0:20:00,"));
    // 40 hours are 144000 seconds. Steps of 20 minutes would give 120 chapters, so the step is 25
    // minutes and gives 96.
    EXPECT_EQ(DvdChapters(40 * 3600).count(u',') + 1, 96);
    EXPECT_EQ(DvdChapters(4), u"0"_s);
    EXPECT_EQ(DvdChapters(300.5), u"0"_s);
    // The mark at 300 leaves 1.5 seconds here and is kept; in the line above it would leave half a
    // second and is not.
    EXPECT_EQ(DvdChapters(301.5), u"0,0:05:00"_s);
    EXPECT_EQ(DvdChapters(3902), u"0,0:05:00,0:10:00,0:15:00,0:20:00,0:25:00,0:30:00,0:35:00,0:40:00,0:45:00,0:50:00,"
                                 u"0:55:00,1:00:00,1:05:00"_s);
}

TEST(DvdauthorDescription, StartsAtTheFirstTitleAndGoesOnToEachNext)
{
    // The first title is long enough for a second chapter mark, the others are not. The second has
    // an ampersand and quotes in its name, which must be escaped to stay inside the XML attribute.
    const QList<DvdTitle> titles{{u"/out/a.mpg"_s, DvdAspect::Wide, 400},
                                 {u"/out/b & \"c\".mpg"_s, DvdAspect::Standard, 10},
                                 {u"/out/d.mpg"_s, DvdAspect::Wide, 10}};
    const QString xml = DvdauthorXml(TvSystem::Pal, titles, u"/out/.disc"_s);
    EXPECT_THAT(xml.toStdString(), HasSubstr("<dvdauthor dest=\"/out/.disc\">\n"));
    EXPECT_THAT(xml.toStdString(), HasSubstr("<fpc>jump title 1;</fpc>"));
    // A title cannot jump straight into another titleset, so each change goes through an empty
    // menu of the video manager. Menu 1 leads to title 2 and menu 2 to title 3, one menu fewer
    // than there are titles.
    EXPECT_THAT(xml.toStdString(), HasSubstr("  <menus>\n   <video format=\"pal\"/>\n"
                                             "   <pgc><pre>jump title 2;</pre></pgc>\n"
                                             "   <pgc><pre>jump title 3;</pre></pgc>\n  </menus>\n"));
    EXPECT_EQ(xml.count(u"<titleset>"_s), 3);
    const auto first =
        xml.indexOf(u"<vob file=\"/out/a.mpg\" chapters=\"0,0:05:00\"/>\n    <post>call vmgm menu 1;</post>"_s);
    const auto second = xml.indexOf(
        u"<vob file=\"/out/b &amp; &quot;c&quot;.mpg\" chapters=\"0\"/>\n    <post>call vmgm menu 2;</post>"_s);
    // The last title has nothing to go on to, so it ends playback instead of calling a menu.
    const auto third = xml.indexOf(u"<vob file=\"/out/d.mpg\" chapters=\"0\"/>\n    <post>exit;</post>"_s);
    EXPECT_GT(first, 0) << xml.toStdString();
    // A missing piece gives -1, so this chain of comparisons checks both that each title is there
    // and that they stand in the order given.
    EXPECT_GT(second, first) << xml.toStdString();
    EXPECT_GT(third, second) << xml.toStdString();
    // The menus' video element has no aspect, so these two counts see the titlesets alone: two
    // wide ones and one 4:3.
    EXPECT_EQ(xml.count(u"<video format=\"pal\" aspect=\"16:9\" widescreen=\"nopanscan\"/>"_s), 2);
    EXPECT_EQ(xml.count(u"<video format=\"pal\" aspect=\"4:3\"/>"_s), 1);

    // one title has no menu to go on by, but its video manager its format
    const QString one = DvdauthorXml(TvSystem::Ntsc, titles.mid(0, 1), u"/out/.disc"_s);
    EXPECT_THAT(one.toStdString(),
                HasSubstr("<fpc>jump title 1;</fpc>\n  <menus>\n   <video format=\"ntsc\"/>\n  </menus>\n"));
    EXPECT_THAT(one.toStdString(), HasSubstr("<post>exit;</post>"));
}

} // namespace
