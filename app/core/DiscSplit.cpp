// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "DiscSplit.h"

#include "Exception.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("DiscSplit", text);
}

constexpr qsizetype Unsplittable = std::numeric_limits<qsizetype>::max();

// The split is found on the plan's closed form: a disc's recordings at the plan's common factor k take
// sum(fixed + slope * clamp(k * weight, low, high)) bytes, which never falls in k, and a disc holds its run at a level
// k where that is within its target. A run that a disc holds at some level is held by it without any of its
// recordings, so the fewest discs at a level come from filling each disc in turn, and the best level for a number of
// discs is found by bisection on it.
class Splitter {
public:
    explicit Splitter(const DiscSplitRequest &request)
        : FModels(ModelsOf(request.plan))
    {
        const PlanRequest &plan = request.plan;
        const qsizetype n = plan.sources.size();
        FNeed.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            const RecordingModel &model = FModels[i];
            const std::optional<double> pixels = AsEncoded(plan, plan.sources[i]).PixelsPerSecond();
            // the least k that gives the recording the least quality, or all that holds it below; none where its
            // floor gives it that already
            const double least = pixels ? std::min(request.leastBitsPerPixel * *pixels / BitsPerKbit, model.high) : 0;
            FNeed.push_back(model.weight > 0 && least > model.low ? least / model.weight : 0);
            if (model.weight > 0)
                FAllHeld = std::max(FAllHeld, model.high / model.weight);
        }
        // beyond every recording's high, also after rounding
        FAllHeld *= 2;
        const double share = (1 - plan.marginPercent / 100) * (1 - RoundingRoom);
        FTargets.reserve(n);
        for (qsizetype count = 1; count <= n; ++count)
            FTargets.push_back(static_cast<double>(request.capacityFor(count)) * share);
    }

    qsizetype Size() const { return FModels.size(); }
    double AllHeld() const { return FAllHeld; }

    // The discs the set takes at this level, each filled in turn; Unsplittable where a recording alone does not fit.
    qsizetype DiscsAt(double level, qsizetype *alone = nullptr) const
    {
        qsizetype discs = 0;
        for (qsizetype first = 0; first < Size(); ++discs) {
            Run run(*this, first, level);
            qsizetype end = first;
            while (end < Size() && run.Add(end))
                ++end;
            if (end == first) {
                if (alone)
                    *alone = first;
                return Unsplittable;
            }
            first = end;
        }
        return discs;
    }

    // Whether the set splits onto exactly `discs` discs each holding its run at level `least` and filled so that it
    // gets at most `most` (or held everywhere at that): the prefixes reachable with each number of runs, as bits.
    // With `starts` the split's first recordings are written into it.
    bool SplitsBetween(double least, double most, qsizetype discs, std::vector<qsizetype> *starts) const
    {
        const qsizetype n = Size();
        const qsizetype width = discs + 1;
        const qsizetype words = (width + 63) / 64;
        std::vector<std::uint64_t> reach(static_cast<size_t>((n + 1) * words));
        std::vector<qsizetype> from;
        if (starts)
            from.assign(static_cast<size_t>((n + 1) * width), -1);
        const auto word = [&](qsizetype prefix, qsizetype w) -> std::uint64_t & {
            return reach[static_cast<size_t>(prefix * words + w)];
        };
        word(0, 0) = 1;
        // word w's bits for fewer runs than `count`
        const auto fewerThan = [](qsizetype count, qsizetype w) {
            const qsizetype bits = std::clamp<qsizetype>(count - w * 64, 0, 64);
            return bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << static_cast<unsigned>(bits)) - 1;
        };
        // a prefix reached only with all the discs leads nowhere
        const auto fewer = [&](qsizetype prefix) {
            for (qsizetype w = 0; w < words; ++w) {
                if ((word(prefix, w) & fewerThan(discs, w)) != 0)
                    return true;
            }
            return false;
        };
        for (qsizetype first = 0; first < n; ++first) {
            if (!fewer(first))
                continue;
            Run run(*this, first, least);
            double atMost = 0;
            qsizetype growing = 0; // recordings not held at `most`
            for (qsizetype i = first; i < n && run.Add(i); ++i) {
                atMost += Bytes(i, most);
                const RecordingModel &model = FModels[i];
                growing += model.weight > 0 && most * model.weight < model.high ? 1 : 0;
                if (growing > 0 && atMost < Target(i + 1 - first))
                    continue;
                for (qsizetype w = words - 1; w >= 0; --w) {
                    std::uint64_t shifted = word(first, w) << 1U;
                    if (w > 0)
                        shifted |= word(first, w - 1) >> 63U;
                    shifted &= fewerThan(width, w);
                    std::uint64_t fresh = shifted & ~word(i + 1, w);
                    word(i + 1, w) |= shifted;
                    for (; starts && fresh != 0; fresh &= fresh - 1)
                        from[static_cast<size_t>((i + 1) * width + w * 64 + std::countr_zero(fresh))] = first;
                }
            }
        }
        const bool splits = (word(n, discs / 64) >> static_cast<unsigned>(discs % 64) & 1U) != 0;
        if (splits && starts) {
            starts->assign(static_cast<size_t>(discs), 0);
            for (qsizetype end = n, d = discs; d > 0; --d) {
                end = from[static_cast<size_t>(end * width + d)];
                (*starts)[static_cast<size_t>(d - 1)] = end;
            }
        }
        return splits;
    }

private:
    // A run of recordings from `first` on one disc at the larger of a level and what each of them needs, taken one
    // after another.
    class Run {
    public:
        Run(const Splitter &splitter, qsizetype first, double level)
            : FSplitter(splitter)
            , FFirst(first)
            , FK(level)
        {
        }

        // Takes recording `next` (its end) where the run with it still fits on its disc; whether it did.
        bool Add(qsizetype next)
        {
            const double k = std::max(FK, FSplitter.FNeed[next]);
            const double bytes = k > FK ? FSplitter.BytesOf(FFirst, next + 1, k) : FBytes + FSplitter.Bytes(next, k);
            if (bytes > FSplitter.Target(next + 1 - FFirst))
                return false;
            FBytes = bytes;
            FK = k;
            return true;
        }

    private:
        const Splitter &FSplitter;
        qsizetype FFirst;
        double FK;
        double FBytes = 0;
    };

    double Bytes(qsizetype i, double k) const
    {
        const RecordingModel &model = FModels[i];
        return model.fixedBytes + model.bytesPerKbps * std::clamp(k * model.weight, model.low, model.high);
    }

    double BytesOf(qsizetype first, qsizetype end, double k) const
    {
        double bytes = 0;
        for (qsizetype i = first; i < end; ++i)
            bytes += Bytes(i, k);
        return bytes;
    }

    double Target(qsizetype count) const { return FTargets[static_cast<size_t>(count - 1)]; }

    QList<RecordingModel> FModels;
    std::vector<double> FNeed;    // the least k each recording keeps its least quality at
    std::vector<double> FTargets; // what a disc of so many recordings may take, its margin kept
    double FAllHeld = 0;          // a k at which every recording is held
};

// Bisection to this share of the level: far finer than any encode keeps it.
constexpr double LevelPrecision = 1e-6;
constexpr int MostBisections = 100;

qsizetype CheckedFewest(const Splitter &splitter, const DiscSplitRequest &request)
{
    qsizetype alone = 0;
    const qsizetype fewest = splitter.DiscsAt(0, &alone);
    if (fewest == Unsplittable)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("DiscSplit",
                                 "%1: 画質 %2 ビット/画素 では、ディスク 1 枚にこの録画だけでも入りません"))
                .arg(request.plan.sources[alone].file)
                .arg(request.leastBitsPerPixel));
    return fewest;
}

std::vector<qsizetype> EvenSplit(const Splitter &splitter, qsizetype discs)
{
    // the most the worst disc can get: the highest level at which the set still goes onto these discs
    double least = splitter.AllHeld();
    if (splitter.DiscsAt(least) > discs) {
        double low = 0;
        for (int i = 0; i < MostBisections && least - low > LevelPrecision * least; ++i) {
            const double middle = (low + least) / 2;
            (splitter.DiscsAt(middle) <= discs ? low : least) = middle;
        }
        least = low;
    }
    // then the least the best disc need get with the worst kept there
    double most = splitter.AllHeld();
    double below = least;
    for (int i = 0; i < MostBisections && most - below > LevelPrecision * most; ++i) {
        const double middle = (below + most) / 2;
        (splitter.SplitsBetween(least, middle, discs, nullptr) ? most : below) = middle;
    }
    std::vector<qsizetype> starts;
    if (!splitter.SplitsBetween(least, most, discs, &starts))
        throw std::logic_error("the bisection lost its split");
    return starts;
}

} // namespace

double DefaultLeastBitsPerPixel(const PlanRequest &request)
{
    constexpr double H264 = 0.08, Mpeg2 = 0.2;
    return EncodedVideoCodec(request) == u"AVC" ? H264 : Mpeg2;
}

qsizetype FewestDiscs(const DiscSplitRequest &request)
{
    const Splitter splitter(request);
    return CheckedFewest(splitter, request);
}

QList<DiscPlan> SplitOntoDiscs(const DiscSplitRequest &request)
{
    if (!(std::isfinite(request.leastBitsPerPixel) && request.leastBitsPerPixel >= 0))
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("DiscSplit", "最低の画質が正しくありません")));
    const Splitter splitter(request);
    const qsizetype n = splitter.Size();
    if (n == 0 && !request.discs)
        return {};
    const qsizetype fewest = CheckedFewest(splitter, request);
    const qsizetype discs = request.discs.value_or(fewest);
    if (discs > n || discs < 1)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("DiscSplit", "録画 %1 件を %2 枚のディスクには分けられません")).arg(n).arg(discs));
    if (discs < fewest)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("DiscSplit", "画質 %1 ビット/画素 を保つには、ディスクが %2 枚要ります（%3 枚には"
                                              "入りません）"))
                .arg(request.leastBitsPerPixel)
                .arg(fewest)
                .arg(discs));
    std::vector<qsizetype> starts = EvenSplit(splitter, discs);
    starts.push_back(n);

    QList<DiscPlan> plans;
    plans.reserve(discs);
    for (size_t d = 0; d + 1 < starts.size(); ++d) {
        DiscPlan disc;
        disc.first = starts[d];
        disc.request = request.plan;
        disc.request.sources = request.plan.sources.mid(starts[d], starts[d + 1] - starts[d]);
        disc.request.capacityBytes = request.capacityFor(disc.request.sources.size());
        disc.plan = FitPlan(disc.request);
        plans << disc;
    }
    return plans;
}

QString DiscFolderName(qsizetype number, qsizetype discs)
{
    const auto digits = static_cast<int>(QString::number(discs).size());
    return QStringLiteral("disc %1").arg(number, digits, 10, QLatin1Char('0'));
}

QString DiscImagePath(const QString &path, qsizetype number, qsizetype discs)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    const QString name = file.fileName().chopped(suffix.size()) + u' ' + DiscFolderName(number, discs) + suffix;
    return file.path() == u"." && !path.startsWith(u"./") ? name : QDir(file.path()).filePath(name);
}
