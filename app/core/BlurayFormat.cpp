// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "BlurayFormat.h"

#include "ContainerModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Rate {
    int numerator;
    int denominator;

    double Value() const { return double(numerator) / denominator; }
};

constexpr Rate Film{24000, 1001}, Cinema{24, 1}, Pal{25, 1}, Ntsc{30000, 1001}, Pal2{50, 1}, Ntsc2{60000, 1001};

// The rate of the formats' that is nearest the source's, as a ratio: 30 is 29.97, 15 nearer 23.976 than 29.97.
Rate NearestRate(double fps)
{
    constexpr std::array Rates{Film, Cinema, Pal, Ntsc, Pal2, Ntsc2};
    return *std::ranges::min_element(Rates, {},
                                     [&](const Rate &rate) { return std::abs(std::log(rate.Value() / fps)); });
}

bool Is(const Rate &a, const Rate &b)
{
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

// The samples a second of a w×h picture that a box of boxW×boxH keeps, scaled down to fit it (never up).
double KeptSamples(double w, double h, double boxW, double boxH)
{
    const double scale = std::min({1.0, boxW / w, boxH / h});
    return w * h * scale * scale;
}

BlurayFormat Format(int width, int height, const Rate &rate, BlurayScan scan)
{
    return {width, height, rate.numerator, rate.denominator, scan};
}

} // namespace

QString BlurayFormat::Name() const
{
    // 23.976, 29.97, 59.94, 24, 25, 50: as the formats are called
    QString fps = QString::number(FrameRate(), 'f', 3);
    while (fps.endsWith(u'0'))
        fps.chop(1);
    if (fps.endsWith(u'.'))
        fps.chop(1);
    QString name = QString::number(height) + (Interlaced() ? u'i' : u'p') + fps;
    if (height < 720) // its pixels' shape: a display aspect above 14:9 is 16:9
        name +=
            width * sarNumerator * 9 > height * sarDenominator * 14 ? QStringLiteral(" 16:9") : QStringLiteral(" 4:3");
    return name;
}

BlurayFormat BlurayFormatFor(std::optional<int> width, std::optional<int> height, std::optional<double> frameRate,
                             std::optional<double> displayAspect)
{
    const double w = width.value_or(1920), h = height.value_or(1080);
    const double fps = frameRate.value_or(DefaultFrameRate);
    const Rate rate = NearestRate(fps);
    const bool doubled = Is(rate, Pal2) || Is(rate, Ntsc2);
    const Rate half = Is(rate, Pal2) ? Pal : Ntsc;

    if (h > 720 || w > 1280) {
        if (Is(rate, Film) || Is(rate, Cinema))
            return Format(1920, 1080, rate, BlurayScan::Progressive);
        if (!doubled)
            return Format(1920, 1080, rate, BlurayScan::ProgressiveAsFields);
        // 1080i keeps every moment in fields of half the lines, 720p whole frames of fewer
        if (KeptSamples(w, h, 1920, 1080) / 2 >= KeptSamples(w, h, 1280, 720))
            return Format(1920, 1080, half, BlurayScan::Fields);
        return Format(1280, 720, rate, BlurayScan::Progressive);
    }
    if (h > 576 || w > 720) {
        if (Is(rate, Pal))
            return Format(1280, 720, Pal2, BlurayScan::Progressive);
        if (Is(rate, Ntsc))
            return Format(1280, 720, Ntsc2, BlurayScan::Progressive);
        return Format(1280, 720, rate, BlurayScan::Progressive);
    }
    const bool pal = Is(rate, Pal) || Is(rate, Pal2);
    BlurayFormat format =
        Format(720, pal ? 576 : 480, pal ? Pal : Ntsc, doubled ? BlurayScan::Fields : BlurayScan::ProgressiveAsFields);
    // 16:9 from halfway between the two shapes on
    const bool wide = displayAspect.value_or(w / h) >= std::sqrt(4.0 / 3 * 16 / 9);
    if (pal) {
        format.sarNumerator = wide ? 16 : 12;
        format.sarDenominator = 11;
    } else {
        format.sarNumerator = wide ? 40 : 10;
        format.sarDenominator = wide ? 33 : 11;
    }
    return format;
}
