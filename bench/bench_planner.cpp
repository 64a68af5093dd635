// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Planning 10,000 recordings of mixed picture sizes, frame rates and lengths for 100 TB of Blu-ray
// video: the UHD ones pass the disc's 40 Mbit/s and are held there, the rest share what is left. And the encode
// loop's step after an output of the first of them: the other 9,999 planned again on the room left.
#include "EncodeLoop.h"
#include "Planner.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

PlanRequest TenThousandRecordings(SameBy same)
{
    struct Picture {
        int width, height;
        double fps;
    };
    constexpr std::array Pictures{Picture{720, 480, 29.97},   Picture{720, 576, 25},       Picture{1280, 720, 59.94},
                                  Picture{1440, 1080, 29.97}, Picture{1920, 1080, 23.976}, Picture{3840, 2160, 59.94}};
    constexpr std::array AudioRates{128.0, 192.0, 256.0, 448.0};
    std::mt19937 random(20261216);
    PlanRequest request;
    request.same = same;
    request.container = Container::M2ts;
    request.limits = FactsOf(Medium::Bd).video;
    request.capacityBytes = 100'000'000'000'000;
    for (int i = 0; i < 10'000; ++i) {
        const Picture &picture = Pictures[random() % Pictures.size()];
        PlanSource source{QStringLiteral("recording-%1.ts").arg(i),
                          300.0 + double(random() % 7200),
                          picture.width,
                          picture.height,
                          picture.fps,
                          AudioRates[random() % AudioRates.size()]};
        // with the same rate for all, some of unknown picture
        if (same == SameBy::Rate && i % 97 == 0)
            source.frameRate.reset();
        request.sources << source;
    }
    return request;
}

void FitTenThousand(benchmark::State &state, SameBy same)
{
    const PlanRequest request = TenThousandRecordings(same);
    qsizetype held = 0;
    for (auto _ : state) {
        const Plan plan = FitPlan(request);
        held = std::ranges::count_if(plan.encodes, [](const PlannedEncode &e) { return e.held != Held::No; });
        benchmark::DoNotOptimize(plan.totalBytes);
    }
    state.counters["held"] = static_cast<double>(held);
}

void RecordAnOutput(benchmark::State &state)
{
    const EncodeLoop start(TenThousandRecordings(SameBy::Quality));
    const qsizetype first = start.Order().constFirst();
    EncodeOutcome outcome = start.RequestFor(first);
    // half a per cent over its plan: kept, and the rest planned again
    outcome.bytes = outcome.bytes / 1000 * 1005;
    for (auto _ : state) {
        state.PauseTiming();
        EncodeLoop loop = start;
        state.ResumeTiming();
        if (loop.Record(first, outcome) != Verdict::Keep)
            state.SkipWithError("the output was not kept");
    }
}

} // namespace

BENCHMARK(RecordAnOutput)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitTenThousand, Quality, SameBy::Quality)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitTenThousand, Rate, SameBy::Rate)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
