// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The list's model on its own: values that are not known, the columns that come with a plan and with an encode's
// real results, a change of the rows dropping the plan, and what it refuses. Qt's model tester checks every change
// the model signals, and a view over it that it signals each change it makes.
#include "RecordingSetModel.h"
#include "CaseName.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

#include <functional>
#include <ostream>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Column = RecordingSetModel::Column;

QStringList ModelComplaints;
QtMessageHandler PreviousHandler = nullptr;

void CollectComplaints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0)
        ModelComplaints << message;
    else if (PreviousHandler)
        PreviousHandler(type, context, message);
}

Recording Broadcast(double minutes)
{
    Recording r;
    r.seconds = minutes * 60;
    r.width = 1920;
    r.height = 1080;
    r.frameRate = 29.97;
    r.videoKbps = 12000;
    r.audioKbps = 256;
    r.audioStreams = 1;
    r.sizeMBytes = (12000 + 256) * 0.125 * *r.seconds / 1000;
    return r;
}

// A plan as the planner gives one, an encode a row.
// A request of so many recordings, as a plan of the rows answers.
PlanRequest RequestOf(int rows)
{
    PlanRequest request;
    request.sources.resize(rows);
    return request;
}

Plan PlanOf(int rows)
{
    Plan plan;
    for (int row = 0; row < rows; ++row)
        plan.encodes << PlannedEncode{5000.4 - row, 192, 0.1, 2.5e9 + row * 1e8,
                                      row == 1 ? Held::VideoLimit : Held::No};
    plan.capacityBytes = 4.7e9;
    return plan;
}

class SetModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelComplaints.clear();
        PreviousHandler = qInstallMessageHandler(CollectComplaints);
        model.SetRecordings({u"/rec/film.ts"_s, u"/rec/news.ts"_s}, {Broadcast(120), Broadcast(30)});
        view.setModel(&model);
    }
    void TearDown() override
    {
        qInstallMessageHandler(PreviousHandler);
        EXPECT_EQ(ModelComplaints, QStringList());
    }

    QString Text(int row, int column) const { return model.index(row, column).data().toString(); }
    QStringList Row(int row, int from, int to) const
    {
        QStringList texts;
        for (int column = from; column <= to; ++column)
            texts << Text(row, column);
        return texts;
    }
    QStringList Files() const
    {
        QStringList files;
        for (int row = 0; row < model.rowCount(); ++row)
            files << Text(row, Column::FileColumn);
        return files;
    }
    QString Header(int column) const { return model.headerData(column, Qt::Horizontal).toString(); }
    // The model's columns, which a view over it, following what the model signals, shows as many of.
    void ExpectColumns(int columns) const
    {
        EXPECT_EQ(model.columnCount(), columns);
        EXPECT_EQ(view.horizontalHeader()->count(), columns);
        EXPECT_EQ(view.verticalHeader()->count(), model.rowCount());
    }

    RecordingSetModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    QTableView view;
};

} // namespace

// A fragment of a stream, a radio recording: what is not known is a dash, no video a rate of 0. Names and what held
// a rate read left to right, numbers are right-aligned.
TEST_F(SetModel, ShowsWhatIsNotKnownAsADash)
{
    Recording fragment;
    fragment.sizeMBytes = 0.52;
    Recording radio;
    radio.sizeMBytes = 57.6;
    radio.seconds = 3600;
    radio.videoKbps = 0;
    radio.audioKbps = 128;
    model.SetRecordings({u"/rec/cut.ts"_s, u"/rec/radio.ts"_s}, {fragment, radio});
    EXPECT_EQ(Row(0, Column::FileColumn, Column::BitsPerPixelColumn),
              (QStringList{u"cut.ts"_s, u"—"_s, u"0.5"_s, u"—"_s, u"—"_s, u"—"_s, u"—"_s, u"—"_s}));
    EXPECT_EQ(Row(1, Column::FileColumn, Column::BitsPerPixelColumn),
              (QStringList{u"radio.ts"_s, u"1:00:00"_s, u"57.6"_s, u"0"_s, u"128"_s, u"—"_s, u"—"_s, u"—"_s}));

    model.SetPlan(RequestOf(2), PlanOf(2));
    const auto alignment = [this](int column) { return model.index(1, column).data(Qt::TextAlignmentRole).toInt(); };
    EXPECT_EQ(alignment(Column::FileColumn), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(alignment(Column::HeldColumn), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(alignment(Column::SizeColumn), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(alignment(Column::PlannedVideoColumn), Qt::AlignRight | Qt::AlignVCenter);
}

// The plan's columns come with the plan, the real ones with the first real result, each cell of them empty until its
// encode is done; a new plan starts without real results.
TEST_F(SetModel, ShowsThePlanAndThenTheRealResultsInColumnsOfTheirOwn)
{
    ExpectColumns(Column::PlannedVideoColumn);
    PlanRequest request = RequestOf(2);
    request.capacityBytes = 4'700'000'000;
    model.SetPlan(request, PlanOf(2));
    ExpectColumns(Column::RealVideoColumn);
    EXPECT_EQ(model.CurrentRequest()->capacityBytes, 4'700'000'000);
    EXPECT_EQ(Row(0, Column::PlannedVideoColumn, Column::HeldColumn),
              (QStringList{u"5,000"_s, u"192"_s, u"2,500.0"_s, QString()}));
    EXPECT_EQ(Row(1, Column::PlannedVideoColumn, Column::HeldColumn),
              (QStringList{u"4,999"_s, u"192"_s, u"2,600.0"_s, u"ビデオの上限"_s}));
    EXPECT_EQ(Header(Column::PlannedVideoColumn), u"計画ビデオ\n（kbit/s）"_s);
    EXPECT_EQ(Header(Column::HeldColumn), u"上限"_s);

    model.SetReal(1, 2'612'345'678, 5012.6);
    ExpectColumns(Column::ColumnCount);
    EXPECT_EQ(Header(Column::RealVideoColumn), u"実測ビデオ\n（kbit/s）"_s);
    EXPECT_EQ(Header(Column::RealSizeColumn), u"実測サイズ\n（MB）"_s);
    EXPECT_EQ(Row(1, Column::RealVideoColumn, Column::RealSizeColumn), (QStringList{u"5,013"_s, u"2,612.3"_s}));
    EXPECT_EQ(Row(0, Column::RealVideoColumn, Column::RealSizeColumn), (QStringList{QString(), QString()}));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.SetReal(0, 2'498'000'000, 4990);
    ExpectColumns(Column::ColumnCount);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(0, Column::RealVideoColumn));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(0, Column::RealSizeColumn));
    EXPECT_EQ(Row(0, Column::RealVideoColumn, Column::RealSizeColumn), (QStringList{u"4,990"_s, u"2,498.0"_s}));

    model.SetPlan(request, PlanOf(2));
    ExpectColumns(Column::RealVideoColumn);
    model.ClearPlan();
    ExpectColumns(Column::PlannedVideoColumn);
    EXPECT_FALSE(model.CurrentPlan());
    EXPECT_FALSE(model.CurrentRequest());
    // an encode that ends after its plan was dropped
    model.SetReal(0, 2'498'000'000, 4990);
    ExpectColumns(Column::PlannedVideoColumn);
}

namespace {

struct RowChange {
    std::string name;
    std::function<void(RecordingSetModel &)> change;
    QStringList files;
};

void PrintTo(const RowChange &change, std::ostream *os)
{
    *os << change.name;
}

class ChangingTheRows : public SetModel, public ::testing::WithParamInterface<RowChange> {};

} // namespace

// The plan was made for the rows before; one for the rows now takes real results on each of them.
TEST_P(ChangingTheRows, DropsThePlan)
{
    model.SetPlan(RequestOf(2), PlanOf(2));
    model.SetReal(0, 2'498'000'000, 4990);
    GetParam().change(model);
    EXPECT_EQ(Files(), GetParam().files);
    ExpectColumns(Column::PlannedVideoColumn);
    EXPECT_FALSE(model.CurrentPlan());
    EXPECT_EQ(model.Paths().size(), model.Recordings().size());

    const int rows = model.rowCount();
    model.SetPlan(RequestOf(rows), PlanOf(rows));
    model.SetReal(rows - 1, 1'000'000, 1000);
    ExpectColumns(Column::ColumnCount);
    EXPECT_EQ(Text(rows - 1, Column::RealSizeColumn), u"1.0"_s);
}

INSTANTIATE_TEST_SUITE_P(
    SetModel, ChangingTheRows,
    ::testing::Values(RowChange{"RemovingOne", [](RecordingSetModel &m) { m.removeRows(0, 1); }, {u"news.ts"_s}},
                      RowChange{"AddingOne",
                                [](RecordingSetModel &m) { m.AddRecordings({u"/rec/drama.ts"_s}, {Broadcast(54)}); },
                                {u"film.ts"_s, u"news.ts"_s, u"drama.ts"_s}},
                      RowChange{"AnotherSet",
                                [](RecordingSetModel &m) {
                                    m.SetRecordings({u"/rec/drama.ts"_s, u"/rec/film.ts"_s, u"/rec/news.ts"_s},
                                                    {Broadcast(54), Broadcast(120), Broadcast(30)});
                                },
                                {u"drama.ts"_s, u"film.ts"_s, u"news.ts"_s}}),
    CaseName());

// A plan of other rows, rows that are not there: nothing changes.
// On discs a column of each row's disc comes before the plan's, which move one on; the whole set's plan adds the
// discs' totals and capacities; a real result of a row lands in the columns after them.
TEST_F(SetModel, ShowsEachRowsDiscBeforeItsPlan)
{
    const PlanRequest request = RequestOf(2);
    Plan first = PlanOf(1);
    Plan second = PlanOf(1);
    first.totalBytes = 2.5e9;
    second.totalBytes = 2.5e9;
    model.SetDiscs(request, {DiscPlan{0, request, first}, DiscPlan{1, request, second}});
    ExpectColumns(Column::RealVideoColumn + 1);
    EXPECT_TRUE(model.Split());
    EXPECT_EQ(model.Discs().size(), 2);
    EXPECT_EQ(Header(Column::PlannedVideoColumn), u"ディスク"_s);
    EXPECT_EQ(Header(Column::PlannedVideoColumn + 1), u"計画ビデオ\n（kbit/s）"_s);
    EXPECT_EQ(Row(0, Column::PlannedVideoColumn, Column::PlannedVideoColumn + 1), (QStringList{u"1"_s, u"5,000"_s}));
    EXPECT_EQ(Row(1, Column::PlannedVideoColumn, Column::PlannedVideoColumn + 1), (QStringList{u"2"_s, u"5,000"_s}));
    EXPECT_EQ(model.CurrentPlan()->totalBytes, 5e9);
    EXPECT_EQ(model.CurrentPlan()->capacityBytes, 9.4e9);

    model.SetReal(1, 2'612'345'678, 5012.6);
    ExpectColumns(Column::ColumnCount + 1);
    EXPECT_EQ(Row(1, Column::RealVideoColumn + 1, Column::RealSizeColumn + 1), (QStringList{u"5,013"_s, u"2,612.3"_s}));

    model.SetPlan(request, PlanOf(2));
    EXPECT_FALSE(model.Split());
    ExpectColumns(Column::RealVideoColumn);
}

TEST_F(SetModel, RefusesWhatIsNotOfItsRows)
{
    EXPECT_THROW(model.SetPlan(RequestOf(2), PlanOf(1)), std::invalid_argument);
    EXPECT_THROW(model.SetPlan(RequestOf(1), PlanOf(2)), std::invalid_argument);
    EXPECT_FALSE(model.CurrentPlan());
    ExpectColumns(Column::PlannedVideoColumn);
    EXPECT_FALSE(model.removeRows(1, 2));
    EXPECT_FALSE(model.removeRows(-1, 1));
    EXPECT_EQ(model.rowCount(), 2);

    model.SetPlan(RequestOf(2), PlanOf(2));
    model.SetReal(2, 1'000'000, 1000);
    model.SetReal(-1, 1'000'000, 1000);
    ExpectColumns(Column::RealVideoColumn);
}
