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
class QTableView;
class RecordingSetModel;

// The opened set of recordings one by one, and the plan that fits them onto a medium: a table of each file's
// values, buttons to remove recordings and add more (also by dropping files onto it), the medium and how the
// encodes are written, 合わせる, which fills the table with each recording's planned rates and predicted size,
// and the export of the plan's encode script. A change to the set is handed on through recordingsChanged. Each
// control's object name is its member's, by which tests and tools find it.
class RecordingSetDialog : public QDialog {
    Q_OBJECT

public:
    // `capacityMBytes` gives the capacity field's value, one of the targets a plan may fill.
    RecordingSetDialog(std::function<long double()> capacityMBytes, QWidget *parent);

    // Shows this set in place of the one before; a reading of added files still running is dropped.
    void SetRecordings(const QStringList &paths, const QList<Recording> &recordings);
    // Reads the files without blocking and adds them to the set when all of them are recordings; otherwise one
    // box names each that is not, and the set stays as it was. Files already in the set are left out.
    void AddFiles(const QStringList &paths);

    void cmdRemoveClick();
    void cmdFitClick();
    void cmdExportClick();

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

    QTableView *tblRecordings;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QComboBox *cboMedium;
    QComboBox *cboFormat;
    QComboBox *cboSame;
    QPushButton *cmdFit;
    QLabel *lblSummary;
    QPushButton *cmdExport;

    std::function<long double()> FCapacityMBytes;
    RecordingSetModel *FModel; // the table's, holding the set and its plan
    // The set, which the model holds.
    const QStringList &FPaths;
    const QList<Recording> &FRecordings;
    QStringList FAdding;
    QFutureWatcher<Recording> FReading;
    std::optional<FolderSpace> FFolder;
    int FMediumIndex = 0;
};
