// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Splitting 1,000 recordings of mixed pictures, frame rates and lengths onto the fewest Blu-ray discs at the least
// quality, the most even split of them, and every disc planned; and the same set onto twice as many discs.
#include "DiscSplit.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

DiscSplitRequest ThousandRecordings(Medium medium)
{
    struct Picture {
        int width, height;
        double fps;
    };
    constexpr std::array Pictures{Picture{720, 480, 29.97}, Picture{720, 576, 25}, Picture{1280, 720, 59.94},
                                  Picture{1440, 1080, 29.97}, Picture{1920, 1080, 23.976}};
    constexpr std::array AudioRates{128.0, 192.0, 256.0, 448.0};
    std::mt19937 random(20270103);
    DiscSplitRequest request;
    request.plan.limits = FactsOf(medium).video;
    request.plan.container = request.plan.limits->container;
    for (int i = 0; i < 1000; ++i) {
        const Picture &picture = Pictures[random() % Pictures.size()];
        request.plan.sources << PlanSource{QStringLiteral("recording-%1.ts").arg(i),
                                           600.0 + double(random() % 6600),
                                           picture.width,
                                           picture.height,
                                           picture.fps,
                                           AudioRates[random() % AudioRates.size()]};
    }
    request.capacityFor = [medium](qsizetype files) { return UsableBytes(medium, DiscUse::Video, int(files)); };
    request.leastBitsPerPixel = DefaultLeastBitsPerPixel(request.plan);
    return request;
}

void SplitThousand(benchmark::State &state, int timesTheFewest)
{
    DiscSplitRequest request = ThousandRecordings(Medium::Bd);
    request.discs = FewestDiscs(request) * timesTheFewest;
    qsizetype discs = 0;
    for (auto _ : state) {
        const QList<DiscPlan> plans = SplitOntoDiscs(request);
        discs = plans.size();
        benchmark::DoNotOptimize(plans.constLast().plan.totalBytes);
    }
    state.counters["discs"] = static_cast<double>(discs);
}

} // namespace

BENCHMARK_CAPTURE(SplitThousand, Fewest, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SplitThousand, TwiceTheFewest, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
