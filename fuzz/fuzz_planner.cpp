// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The fit planner on any inputs. The input is text of blank-separated fields: a container name, "quality" or
// "rate", the margin in percent, the capacity in MBytes, one audio rate for all ("-" for none), a medium whose video
// format limits the rates ("-" for none), then for each recording its seconds, width, height, frame rate ("-" for
// unknown), audio rate, number of audio streams and 0 where it has no video. Whatever they are, the plan is either a
// clean rtl::Exception or finite, non-negative rates whose predicted files add up to the total, within the capacity
// less the margin and, unless the limits hold every recording, filling it; the limits are kept.
#include "Check.h"
#include "Fields.h"

#include "Exception.h"
#include "Planner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool Near(double a, double b, double relative)
{
    return std::fabs(a - b) <= relative * std::max({1.0, std::fabs(a), std::fabs(b)});
}

PlanRequest RequestOf(Fields &fields)
{
    PlanRequest request;
    request.container = ContainerNamed(fields.Word()).value_or(Container::Mkv);
    request.same = fields.Word() == u"rate" ? SameBy::Rate : SameBy::Quality;
    request.marginPercent = fields.Number();
    const double mbytes = fields.Number();
    // what a qint64 holds; beyond, any capacity will do
    request.capacityBytes = std::isfinite(mbytes) && std::fabs(mbytes) < 9e12 ? qint64(mbytes * 1e6) : 0;
    request.audioKbps = fields.Optional();
    if (const auto medium = MediumNamed(fields.Word()))
        request.limits = FactsOf(*medium).video;
    while (fields.next + 7 <= fields.words.size() && request.sources.size() < 64) {
        PlanSource source;
        source.file = QStringLiteral("r%1").arg(request.sources.size());
        source.seconds = fields.Number();
        // a picture size as a reading gives it: a whole number, where it is one
        const auto whole = [](std::optional<double> value) {
            return value && std::fabs(*value) < 1e9 ? std::optional(int(*value)) : std::nullopt;
        };
        source.width = whole(fields.Optional());
        source.height = whole(fields.Optional());
        source.frameRate = fields.Optional();
        source.audioKbps = fields.Number();
        const double streams = fields.Number();
        source.audioStreams = streams >= 1 ? int(std::min(streams, 8.0)) : 0;
        source.hasVideo = fields.Number() != 0;
        request.sources << source;
    }
    return request;
}

void CheckPlan(const PlanRequest &request, const Plan &plan, const QString &text)
{
    Check(plan.encodes.size() == request.sources.size(), "an encode for each recording", text);
    const double target = double(request.capacityBytes) * (1 - request.marginPercent / 100);
    double sum = 0;
    bool growing = false;
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlannedEncode &encode = plan.encodes[i];
        const PlanSource &source = request.sources[i];
        Check(std::isfinite(encode.videoKbps) && encode.videoKbps >= 0, "a finite, non-negative video rate", text);
        Check(std::isfinite(encode.audioKbps) && encode.audioKbps >= 0, "a finite, non-negative audio rate", text);
        Check(std::isfinite(encode.bytes) && encode.bytes >= 0, "a finite, non-negative file", text);
        Check(!encode.bitsPerPixel || (std::isfinite(*encode.bitsPerPixel) && *encode.bitsPerPixel >= 0),
              "finite, non-negative bits per pixel", text);
        Check(source.hasVideo || encode.videoKbps == 0, "no video rate without video", text);
        const StreamRates rates{encode.videoKbps, encode.audioKbps, source.hasVideo, encode.audioKbps > 0};
        // at the frame rate it is encoded at: a Blu-ray format's, or its own
        const Packaging packaging{request.container, AsEncoded(request, source).frameRate.value_or(DefaultFrameRate),
                                  std::nullopt};
        Check(Near(encode.bytes,
                   double(PackagedBytes(packaging, rates, source.seconds)) + NavigationBytes(request, source), 1e-9),
              "the file the model predicts, with a video disc's navigation", text);
        if (request.limits) {
            Check(encode.videoKbps <= request.limits->maxVideoKbps, "the video limit is kept", text);
            Check(encode.videoKbps + encode.audioKbps <= request.limits->maxTotalKbps * (1 + 1e-12),
                  "the total limit is kept", text);
        }
        growing = growing || (source.hasVideo && encode.held == Held::No);
        sum += encode.bytes;
    }
    Check(Near(sum, plan.totalBytes, 1e-9), "the files add up to the total", text);
    Check(plan.totalBytes <= target * (1 + 1e-9), "the files take no more than the capacity less the margin", text);
    if (growing)
        Check(plan.totalBytes >= 0.995 * target, "the files fill the capacity less the margin", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Fields fields{text.split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    const PlanRequest request = RequestOf(fields);
    try {
        CheckPlan(request, FitPlan(request), text);
    } catch (const rtl::Exception &error) {
        Check(!error.message().isEmpty(), "an error says what is wrong", text);
    }
    return 0;
}
