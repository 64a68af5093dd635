// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The container model and a measured overhead on any inputs. The input is text of blank-separated fields: a
// container name, the frame rate, the video and audio rates (kbit/s), the seconds, then pairs of a size (MBytes) and
// seconds of recordings whose rates are the video and audio ones. Where the inputs are what the command line lets
// through (a known name, a frame rate of 1 to 300, finite rates and times), every result is finite, the size grows
// with the rate of each stream that is there, and each such rate found from it is the one it came from; a set of
// recordings adds up, and its measured overhead gives its size back.
#include "Check.h"

#include "Calculation.h"
#include "Exception.h"
#include "Recording.h"

#include <cmath>
#include <cstdint>

namespace {

bool Near(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-6L * std::max({1.0L, std::fabs(a), std::fabs(b)});
}

void CheckModel(const Packaging &packaging, double V, double A, double seconds, const QString &text)
{
    // every result is a finite number, whatever the command line lets through
    const auto calculate = [&](Quantity unknown, long double C, long double v, long double a, long double T) {
        const long double result = Calculate(unknown, C, v, a, T, packaging);
        Check(std::isfinite(result), "a result is finite", text);
        return result;
    };
    const long double T = seconds / 86400;
    const long double C = calculate(Quantity::Capacity, 0, V, A, T);
    // Within a stream that is there the size is affine in its rate, and so rises and leads back; a stream of rate 0
    // is none, and audio alone in a transport stream rises only from a rate on.
    const std::optional<long double> audioRising = AudioRateRisingFrom(packaging, V > 0);
    const bool audioAffine = A > 0 && (!audioRising || A >= *audioRising);
    if (V > 0)
        Check(calculate(Quantity::Capacity, 0, V + 1, A, T) >= C, "the size grows with the video rate", text);
    if (audioAffine)
        Check(calculate(Quantity::Capacity, 0, V, A + 1, T) >= C, "the size grows with the audio rate", text);
    if (seconds >= 1 && V > 0)
        Check(Near(calculate(Quantity::VideoRate, C, 0, A, T), V), "the video rate leads back", text);
    if (seconds >= 1 && audioAffine)
        Check(Near(calculate(Quantity::AudioRate, C, V, 0, T), A), "the audio rate leads back", text);
    if (V + A > 0)
        Check(Near(calculate(Quantity::RecordTime, C, V, A, 0), T), "the time leads back", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto number = [&](qsizetype i) { return i < fields.size() ? fields[i].toDouble() : 0.0; };
    const std::optional<Container> container = ContainerNamed(fields.value(0));
    Check(!container || ContainerNamed(ContainerName(*container)) == container, "a name reads back", text);
    const double fps = number(1), V = number(2), A = number(3), seconds = number(4);
    // a recording holds at least one stream
    const bool usable = container && IsSensibleFrameRate(fps) && V >= 0 && V <= 1e6 && A >= 0 && A <= 1e6 &&
                        V + A > 0 && seconds >= 0 && seconds <= 1e8;
    if (!usable)
        return 0;
    if (*container != Container::AsDesigned)
        CheckModel({*container, fps, std::nullopt}, V, A, seconds, text);

    QList<Recording> recordings;
    double sizes = 0, duration = 0;
    for (qsizetype i = 5; i + 1 < fields.size() && recordings.size() < 16; i += 2) {
        const double mbytes = fields[i].toDouble(), recordingSeconds = fields[i + 1].toDouble();
        if (!(mbytes >= 0 && mbytes <= 1e7 && recordingSeconds >= 1 && recordingSeconds <= 1e7))
            continue;
        recordings << Recording{{}, mbytes, recordingSeconds, V, A, {}};
        sizes += mbytes;
        duration += recordingSeconds;
    }
    if (recordings.isEmpty())
        return 0;
    const Recording set = CombinedRecording(recordings);
    Check(Near(set.sizeMBytes, sizes) && set.seconds && Near(*set.seconds, duration), "a set adds up", text);
    Check(set.videoKbps && Near(*set.videoKbps, V) && set.audioKbps && Near(*set.audioKbps, A),
          "equal rates are their own mean", text);
    const std::optional<double> overhead = set.Overhead();
    Check(!overhead == !(V + A > 0), "the overhead is measured where the streams hold bytes", text);
    if (overhead && *overhead > 0) {
        const Packaging measured{*container, fps, overhead};
        Check(Near(Calculate(Quantity::Capacity, 0, V, A, duration / 86400, measured), sizes),
              "the measured overhead gives the set's size", text);
        CheckModel(measured, V, A, seconds, text);
    }
    return 0;
}
