// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DiscImage.h"

#include "MediaPresets.h"
#include "PlanTarget.h"
#include "Planner.h"
#include "Recording.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class DiscImageWriter;
class EncodeRunner;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QProgressBar;
class QPushButton;
class QTableView;
class RecordingSetModel;
struct EncodeProgress;
struct EncodeResult;

// The opened set of recordings one by one, and the plan that fits them onto a medium: a table of each file's
// values, buttons to remove recordings and add more (also by dropping files onto it), the medium, onto how many of its
// discs the set goes (one as it is; auto the fewest at the least quality beside it) and how the encodes are written,
// 合わせる, which fills the table with each recording's planned rates and predicted size,
// the export of the plan's encode script, and エンコード…, which runs the plan's encodes with ffmpeg into a folder
// and puts each output's real size and video rate beside the plan as it is finished. A change to the set is handed on
// through recordingsChanged. Each control's object name is its member's, by which tests and tools find it.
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
    // Asks for the folder, beside the first recording, and encodes into it.
    void cmdEncodeClick();
    // Runs the plan's encodes into the folder without blocking, on discs one disc after another, each into a folder
    // of its own inside it; the set, its plan, the target and the format stay as they are until the encode ends or
    // is cancelled. Where it cannot begin (no ffmpeg, an output name the runner
    // refuses) one box says why once it has ended, and nothing is made.
    void EncodeInto(const QString &folder);
    // Asks for the image's file, beside the first recording; on several discs each disc's image is named after it
    // (DiscImagePath), every one of them refused or taken before anything is encoded. Then disc after disc: its
    // encodes into a hidden folder beside its image, its image of the outputs, the folder gone once the image holds
    // them.
    void cmdImageClick();
    bool IsEncoding() const { return FRunner != nullptr || !FImages.isEmpty(); }
    // Whether what asks may close now. While the list encodes it asks whether to stop the encode: on no it stays, on
    // yes the encode is cancelled and `then` runs once it has ended.
    bool MayClose(std::function<void()> then);

    // Closing, also by Esc, goes through MayClose.
    void reject() override;

Q_SIGNALS:
    // The set after a removal or an addition; never empty.
    void recordingsChanged(const QStringList &paths, const QList<Recording> &recordings);
    // An encode has ended: done, failed or cancelled, its results shown.
    void encodeEnded();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ShowSet();
    void ShowPlan();
    void FillFormats();
    // Whether the format chosen is a DVD-Video's, whose television system is then chosen too.
    bool DvdVideoChosen() const;
    void ChooseSameWhereItMatters();
    void ForgetPlan();
    void ChooseMedium(int index);
    void ReadingFinished();
    void UpdateButtons();
    void FitColumns();
    void ShowProgress(const EncodeProgress &progress);
    // A progress line, with the disc it is about where the set is on several.
    void ShowStep(const QString &text);
    void EncodeEnded(const EncodeResult &result);
    void ShowReal(const EncodeResult &result);
    void StartImage(const EncodeResult &result);
    void ImageEnded(const QString &error);
    // Starts the next disc where one is left and no close waits; whether it did.
    bool GoOnWithNextDisc();
    // The end of the run, done or not: the summary, and the box of an error where no close waits.
    void EndRun(const QStringList &summary, const QString &error);
    // The disc image the plan's discs have; empty where it fills no disc or one without an image.
    std::optional<ImageLayout> PlannedImage() const;
    void Cancel();
    // Why recordings cannot be added while the list encodes.
    static QString AddingWaits();
    // The discs' encodes, each into its folder, from the first on.
    void StartRun(const QStringList &discFolders);
    void StartEncode(qsizetype disc);
    // The least quality chosen, or the default for the request's codec.
    double LeastBitsPerPixel(const PlanRequest &request) const;
    void ShowLeastDefault();
    PlanTarget Target() const;
    PlanRequest Request() const;
    // Whether the chosen target takes a number of discs: a disc, or the capacity field's value as one.
    bool TakesDiscs() const;
    bool SplitChosen() const;
    QString TargetCaption() const;

    QTableView *tblRecordings;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QComboBox *cboMedium;
    QSpinBox *spnDiscs;          // 0 for auto
    QDoubleSpinBox *spnLeastBpp; // its least for the codec's default
    QComboBox *cboFormat;
    QComboBox *cboTv;
    QComboBox *cboSame;
    QPushButton *cmdFit;
    QPushButton *cmdEncode;
    QPushButton *cmdImage;
    QWidget *FEncoding; // the progress of an encode, shown while it runs
    QProgressBar *prgEncode;
    QLabel *lblProgress;
    QPushButton *cmdCancelEncode;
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
    bool FSameMatters = false;       // the same quality or rate is a choice for this set
    EncodeRunner *FRunner = nullptr; // while an encode runs
    // While the encodes of images and then the images are made: each disc's, made one disc after another.
    QList<DiscImageWriter *> FImages;
    QString FEncodeFolder;      // the folder エンコード… writes into; empty for images
    QStringList FDiscFolders;   // each disc's encodes go into its own
    qsizetype FEncodeDisc = 0;  // the disc being encoded or imaged, an index into the model's discs
    qint64 FDoneBytes = 0;      // the outputs of the discs done before it
    qint64 FDoneRoom = 0;       // and their room
    QSet<qsizetype> FRealShown; // the rows whose outputs the table shows
    // The finished outputs that wait in their folders: those of every disc for an encode, of the disc whose image
    // is not made yet for images.
    int FWaitingOutputs = 0;
    qint64 FWaitingBytes = 0;
    QStringList FImagesMade;            // the summary's line for each
    std::function<void()> FAfterEncode; // a close asked for, once the cancelled encode has ended
};
