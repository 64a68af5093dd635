// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DiscSplit.h"
#include "Planner.h"
#include "Recording.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <optional>

// The set of recordings as the list shows it, a row each: what the file holds; with a plan, the recording's planned
// rates, predicted size and what held it, and on a set split onto discs its disc first; once its encode is done, the
// real file's size and video rate. A plan's columns come only with a plan, the disc's only with discs and the real
// ones only with a real result, so that a screen reader finds no empty columns. A change of the rows drops the plan,
// which was made for the rows before.
class RecordingSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns, in their order; ColumnCount of them on one medium. The disc's comes only where the plan has discs,
    // before the planned ones: from there on a column's place is one further.
    enum Column {
        FileColumn,
        DurationColumn,
        SizeColumn,
        VideoColumn,
        AudioColumn,
        PictureColumn,
        FrameRateColumn,
        BitsPerPixelColumn,
        PlannedVideoColumn,
        PlannedAudioColumn,
        PredictedSizeColumn,
        HeldColumn,
        RealVideoColumn,
        RealSizeColumn,
        ColumnCount,
        DiscColumn = ColumnCount
    };

    explicit RecordingSetModel(QObject *parent = nullptr);

    // These rows in place of those before; `recordings` holds the recording of each of `paths`.
    void SetRecordings(const QStringList &paths, const QList<Recording> &recordings);
    // Appends rows.
    void AddRecordings(const QStringList &paths, const QList<Recording> &recordings);
    const QStringList &Paths() const { return FPaths; }
    const QList<Recording> &Recordings() const { return FRecordings; }

    // Shows the plan's encodes, one a row in the rows' order, in place of a plan before and its real results; the
    // request is the one the plan answers. Throws std::invalid_argument when the plan has not an encode a row, or the
    // request not a recording a row.
    void SetPlan(const PlanRequest &request, const Plan &plan);
    // The same for a set split onto discs, the discs' runs the rows in their order; `request` the whole set's.
    void SetDiscs(const PlanRequest &request, const QList<DiscPlan> &discs);
    void ClearPlan();
    // The plan of the whole set: on discs, theirs one after another, their totals and capacities added up.
    const std::optional<Plan> &CurrentPlan() const { return FPlan; }
    // Set with the plan only.
    const std::optional<PlanRequest> &CurrentRequest() const { return FRequest; }
    // The plan's discs, one without a split; empty without a plan.
    const QList<DiscPlan> &Discs() const { return FDiscs; }
    bool Split() const { return FSplit; }
    // What the encode of the row's planned file came to. Does nothing without a plan: the encode was of a plan no
    // longer shown.
    void SetReal(qsizetype row, qint64 bytes, double videoKbps);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

private:
    struct Real {
        qint64 bytes;
        double videoKbps;
    };

    QString Text(int row, Column column) const;
    bool HasReal() const;
    // The columns shown, in their places.
    QList<Column> Shown() const;
    void ShowPlan(const PlanRequest &request, const QList<DiscPlan> &discs, bool split);

    QStringList FPaths;
    QList<Recording> FRecordings;
    std::optional<PlanRequest> FRequest;
    std::optional<Plan> FPlan;
    QList<DiscPlan> FDiscs;
    bool FSplit = false;
    QList<qsizetype> FDiscOfRow;      // from 1, a row each while there is a plan
    QList<std::optional<Real>> FReal; // a row each while there is a plan
};

// Bytes as the list and its summary write them: MBytes to a tenth, grouped as the user's locale groups numbers.
QString MBytesText(double bytes);

// What held a recording's planned video rate, as the list names it; empty where nothing did. A still picture made for
// a recording without video is held at its own rate, and named as what it is.
QString HeldCaption(const PlanSource &source, Held held);
