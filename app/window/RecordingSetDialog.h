// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "MediaPresets.h"
#include "Planner.h"
#include "Recording.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The opened set of recordings one by one, and the plan that fits them onto a medium: a table of each file's
// values, buttons to remove recordings and add more (also by dropping files onto it), the medium and how the
// encodes are written, 合わせる, which fills the table with each recording's planned rates and predicted size,
// and the export of the plan's encode script. A change to the set is handed on through recordingsChanged.
class RecordingSetDialog : public QDialog {
    Q_OBJECT

public:
    // The table's columns.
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
        ColumnCount
    };

    // `capacityMBytes` gives the capacity field's value, one of the targets a plan may fill.
    RecordingSetDialog(std::function<long double()> capacityMBytes, QWidget *parent);

    // Shows this set in place of the one before; a reading of added files still running is dropped.
    void SetRecordings(const QStringList &paths, const QList<Recording> &recordings);
    const QStringList &Paths() const { return FPaths; }
    // Reads the files without blocking and adds them to the set when all of them are recordings; otherwise one
    // box names each that is not, and the set stays as it was. Files already in the set are left out.
    void AddFiles(const QStringList &paths);
    bool IsReading() const { return FReading.isRunning(); }

    void cmdRemoveClick();
    void cmdFitClick();
    void cmdExportClick();

    QTableWidget *tblRecordings;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QComboBox *cboMedium;
    QComboBox *cboFormat;
    QComboBox *cboSame;
    QPushButton *cmdFit;
    QLabel *lblSummary;
    QPushButton *cmdExport;

Q_SIGNALS:
    // The set after a removal or an addition; never empty.
    void recordingsChanged(const QStringList &paths, const QList<Recording> &recordings);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ShowSet();
    void ShowPlan();
    void FillFormats();
    void ChooseSameWhereItMatters();
    void ForgetPlan();
    void ChooseMedium(int index);
    void ReadingFinished();
    void UpdateButtons();
    void FitColumns();
    PlanRequest Request() const;
    QString TargetCaption() const;

    std::function<long double()> FCapacityMBytes;
    QStringList FPaths;
    QList<Recording> FRecordings;
    QStringList FAdding;
    QFutureWatcher<Recording> FReading;
    std::optional<FolderSpace> FFolder;
    int FMediumIndex = 0;
    std::optional<PlanRequest> FRequest;
    std::optional<Plan> FPlan;
};
