// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RecordingSetModel.h"

#include "Calculation.h"

#include "FloatText.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace {

QString Number(double value, int decimals)
{
    return nvaledit::LocalizeNumber(nvaledit::FormatFixed(value, decimals, true));
}

// A missing value shows as a dash, so an unknown rate stays distinct from a rate of zero, which
// goes through Number.
QString Optional(const std::optional<double> &value, int decimals)
{
    return value ? Number(*value, decimals) : QStringLiteral("—");
}

// Divides the video's bits per second by the pixels shown per second, which PlanSource works out
// from picture size and frame rate. With 1000 bits to a kbit, 5184 kbit/s over 51,840,000 pixels
// per second gives 0.1.
std::optional<double> BitsPerPixel(const Recording &recording)
{
    const PlanSource source{{}, 0, recording.width, recording.height, recording.frameRate};
    const auto pixels = source.PixelsPerSecond();
    // A pixel rate of zero or less also counts as unknown, which keeps the division below from a
    // zero divisor.
    if (!pixels || !recording.videoKbps || *pixels <= 0)
        return std::nullopt;
    return *recording.videoKbps * BitsPerKbit / *pixels;
}

// The list's texts are translated with the dialog's, where a translator finds them beside its buttons.
constexpr const char *HeaderTexts[] = {
    QT_TRANSLATE_NOOP("RecordingSetDialog", "ファイル"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "録画時間"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "サイズ\n（MB）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "ビデオ\n（kbit/s）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "音声\n（kbit/s）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "画面サイズ"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "フレーム\nレート"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "ビット/画素"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "計画ビデオ\n（kbit/s）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "計画音声\n（kbit/s）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "予測サイズ\n（MB）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "上限"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "実測ビデオ\n（kbit/s）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "実測サイズ\n（MB）"),
    QT_TRANSLATE_NOOP("RecordingSetDialog", "ディスク"),
};
// headerData picks a text by the Column value, so there must be one for every value up to
// DiscColumn, the last. The assertion checks only the number of texts; their order must be kept in
// step with the enum by hand.
static_assert(std::size(HeaderTexts) == RecordingSetModel::DiscColumn + 1);

} // namespace

QString MBytesText(double bytes)
{
    return Number(bytes / BytesPerMByte, 1);
}

// A still picture is captioned as such whatever held says, and a rate nothing held back gives an
// empty text. The switch has no default, so compilers that warn about unhandled enumerators point
// here when Held grows.
QString HeldCaption(const PlanSource &source, Held held)
{
    if (source.still)
        return QCoreApplication::translate("RecordingSetDialog", "静止画");
    switch (held) {
    case Held::No:
        break;
    case Held::VideoLimit:
        return QCoreApplication::translate("RecordingSetDialog", "ビデオの上限");
    case Held::TotalLimit:
        return QCoreApplication::translate("RecordingSetDialog", "合計の上限");
    case Held::Floor:
        return QCoreApplication::translate("RecordingSetDialog", "下限");
    case Held::Source:
        return QCoreApplication::translate("RecordingSetDialog", "元のレート");
    case Held::EncoderLimit:
        return QCoreApplication::translate("RecordingSetDialog", "エンコーダーの上限");
    }
    return {};
}

RecordingSetModel::RecordingSetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RecordingSetModel::SetRecordings(const QStringList &paths, const QList<Recording> &recordings)
{
    beginResetModel();
    FPaths = paths;
    FRecordings = recordings;
    FRequest.reset();
    FPlan.reset();
    FReal.clear();
    endResetModel();
}

// Appends the recordings as new last rows. Both lists must be equally long, because a row number
// indexes FPaths and FRecordings alike.
void RecordingSetModel::AddRecordings(const QStringList &paths, const QList<Recording> &recordings)
{
    if (paths.isEmpty())
        return;
    // The plan holds one encode per row and would no longer match the rows. Its columns go before
    // beginInsertRows, so that the two structural changes reach the views one after the other and
    // not nested.
    ClearPlan();
    const auto first = static_cast<int>(FPaths.size());
    // The last row is inclusive: two recordings added to five take rows 5 to 6.
    beginInsertRows({}, first, first + static_cast<int>(paths.size()) - 1);
    FPaths += paths;
    FRecordings += recordings;
    endInsertRows();
}

// A range that reaches outside the table is refused as a whole, with nothing removed and the plan
// kept.
bool RecordingSetModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    ClearPlan();
    beginRemoveRows({}, row, row + count - 1);
    FPaths.remove(row, count);
    FRecordings.remove(row, count);
    endRemoveRows();
    return true;
}

void RecordingSetModel::SetPlan(const PlanRequest &request, const Plan &plan)
{
    // The plan is wrapped as a single disc without the split, so no disc column appears.
    ShowPlan(request, {DiscPlan{0, request, plan}}, false);
}

void RecordingSetModel::SetDiscs(const PlanRequest &request, const QList<DiscPlan> &discs)
{
    // The disc column is shown even when the list holds just one disc.
    ShowPlan(request, discs, true);
}

// Joins the discs' plans into one whose encodes are matched to the rows by position, so the discs
// must hold the recordings in the table's order.
void RecordingSetModel::ShowPlan(const PlanRequest &request, const QList<DiscPlan> &discs, bool split)
{
    Plan plan;
    QList<qsizetype> discOfRow;
    for (qsizetype d = 0; d < discs.size(); ++d) {
        plan.encodes += discs[d].plan.encodes;
        plan.totalBytes += discs[d].plan.totalBytes;
        plan.capacityBytes += discs[d].plan.capacityBytes;
        // Disc numbers count from 1: discs of three and two encodes give 1, 1, 1, 2, 2.
        discOfRow.insert(discOfRow.size(), discs[d].plan.encodes.size(), d + 1);
    }
    // Checked before anything changes, so a plan that is refused leaves the earlier one on show.
    if (plan.encodes.size() != FPaths.size() || request.sources.size() != FPaths.size())
        throw std::invalid_argument("a plan of other recordings than the list's");
    // Takes away the earlier plan's columns, measured values included, so that the insertion below
    // starts from the recordings' own columns.
    ClearPlan();
    const int planned = HeldColumn - PlannedVideoColumn + 1 + (split ? 1 : 0);
    beginInsertColumns({}, PlannedVideoColumn, PlannedVideoColumn + planned - 1);
    FRequest = request;
    FPlan = plan;
    FDiscs = discs;
    FSplit = split;
    FDiscOfRow = discOfRow;
    // One empty slot per row. The measured columns stay hidden until SetReal fills the first of
    // them.
    FReal = QList<std::optional<Real>>(FPaths.size());
    endInsertColumns();
}

void RecordingSetModel::ClearPlan()
{
    if (!FPlan)
        return;
    // columnCount still counts with the plan in place here, so the range also takes in the disc
    // and measured columns if shown. It has to be read before the members are reset.
    beginRemoveColumns({}, PlannedVideoColumn, columnCount() - 1);
    FRequest.reset();
    FPlan.reset();
    FDiscs.clear();
    FSplit = false;
    FDiscOfRow.clear();
    FReal.clear();
    endRemoveColumns();
}

// Without a plan, or for a row outside it, the call does nothing. The first value brings in both
// measured columns for the whole table; later ones only refresh their own row's two cells.
void RecordingSetModel::SetReal(qsizetype row, qint64 bytes, double videoKbps)
{
    if (!FPlan || row < 0 || row >= FReal.size())
        return;
    if (!HasReal()) {
        // Read while no row has a value yet, so this is the position just after the planned
        // columns. Filling the slot then makes Shown list the two new ones.
        const int first = columnCount();
        beginInsertColumns({}, first, first + 1);
        FReal[row] = Real{bytes, videoKbps};
        endInsertColumns();
        return;
    }
    FReal[row] = Real{bytes, videoKbps};
    const auto changed = static_cast<int>(row);
    // The position is looked up because the disc column shifts it: the measured rate stands at 12
    // without a split and at 13 with one.
    const auto video = static_cast<int>(Shown().indexOf(RealVideoColumn));
    Q_EMIT dataChanged(index(changed, video), index(changed, video + 1), {Qt::DisplayRole});
}

// Maps each position in the table to its Column value. Counting, cell texts and headers all go
// through it, so the begin and end calls around a change must announce exactly what this list
// gains or loses.
QList<RecordingSetModel::Column> RecordingSetModel::Shown() const
{
    QList<Column> columns;
    const auto add = [&](Column first, Column last) {
        for (int column = first; column <= last; ++column)
            columns << static_cast<Column>(column);
    };
    add(FileColumn, BitsPerPixelColumn);
    if (FPlan) {
        if (FSplit)
            columns << DiscColumn;
        add(PlannedVideoColumn, HeldColumn);
        if (HasReal())
            add(RealVideoColumn, RealSizeColumn);
    }
    return columns;
}

bool RecordingSetModel::HasReal() const
{
    return std::ranges::any_of(FReal, [](const std::optional<Real> &real) { return real.has_value(); });
}

int RecordingSetModel::rowCount(const QModelIndex &parent) const
{
    // The rows of a table have no children, so a valid parent gets none.
    return parent.isValid() ? 0 : static_cast<int>(FPaths.size());
}

int RecordingSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Shown().size());
}

QVariant RecordingSetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const Column column = Shown()[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return Text(row, column);
    case Qt::TextAlignmentRole:
        return static_cast<int>(column == FileColumn || column == HeldColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                             : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        // The cell shows only the file's name, so the tooltip gives the whole path.
        if (column == FileColumn)
            return QDir::toNativeSeparators(FPaths[row]);
        break;
    default:
        break;
    }
    return {};
}

// The planned and measured cases read FPlan, FRequest and FReal unchecked. They are reached only
// through columns Shown lists, which it does only while a plan is set.
QString RecordingSetModel::Text(int row, Column column) const
{
    const Recording &r = FRecordings[row];
    switch (column) {
    case FileColumn:
        return QFileInfo(FPaths[row]).fileName();
    case DurationColumn:
        // Rounded to whole seconds first, so 59.6 counts as 60.
        return r.seconds ? DurationText(std::round(*r.seconds)) : QStringLiteral("—");
    case SizeColumn:
        return MBytesText(r.sizeMBytes * BytesPerMByte);
    case VideoColumn:
        return Optional(r.videoKbps, 0);
    case AudioColumn:
        return Optional(r.audioKbps, 0);
    case PictureColumn:
        return r.width && r.height ? QStringLiteral("%1×%2").arg(*r.width).arg(*r.height) : QStringLiteral("—");
    case FrameRateColumn:
        return r.frameRate ? nvaledit::LocalizeNumber(nvaledit::PlainText(*r.frameRate)) : QStringLiteral("—");
    case BitsPerPixelColumn:
        return Optional(BitsPerPixel(r), 3);
    case PlannedVideoColumn:
        return Number(FPlan->encodes[row].videoKbps, 0);
    case PlannedAudioColumn:
        return Number(FPlan->encodes[row].audioKbps, 0);
    case PredictedSizeColumn:
        return MBytesText(FPlan->encodes[row].bytes);
    case HeldColumn:
        return HeldCaption(FRequest->sources[row], FPlan->encodes[row].held);
    case RealVideoColumn:
        // A row not yet measured stays blank, as the columns appear once any row has a value.
        return FReal[row] ? Number(FReal[row]->videoKbps, 0) : QString();
    case RealSizeColumn:
        return FReal[row] ? MBytesText(static_cast<double>(FReal[row]->bytes)) : QString();
    case DiscColumn:
        return QString::number(FDiscOfRow[row]);
    }
    return {};
}

QVariant RecordingSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is a position, checked against columnCount before it indexes Shown. Row headers
    // and other roles are left to the base class, which numbers the rows from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return QCoreApplication::translate("RecordingSetDialog", HeaderTexts[Shown()[section]]);
    return QAbstractTableModel::headerData(section, orientation, role);
}
