// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ContainerModel.h"
#include "Recording.h"

#include <optional>

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class RadioButton;
struct Recording;
class RecordingSetDialog;
class RecordingsReading;
class TimePicker;
class TNValEdit;

// The calculator window: pick the quantity to compute, enter the other three and press 計算.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate; `iniPath` is the settings file (SettingsFilePath() for the program).
    explicit TfrmMain(QString iniPath, QWidget *parent = nullptr);

    // The controls; the window owns them.
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QPushButton *cmdCalc;
    TimePicker *dtpRecTime;
    QFrame *Panel1;
    RadioButton *rabMem;
    RadioButton *rabRateV;
    RadioButton *rabRateA;
    RadioButton *rabRecTime;
    QLabel *Label1;
    TNValEdit *nvaRateV;
    TNValEdit *nvaRateA;
    TNValEdit *nvaMem;
    // Opens the set's dialog; shown once a set of recordings is open.
    QPushButton *cmdSetView;
    // What 計算 stores the streams in, in one line under the button row.
    QLabel *lblPackaging;

    // Computes the selected quantity from the other three as the chosen packaging stores the streams, writes it into
    // its control and saves the settings.
    void cmdCalcClick();
    // Reads the settings file into the controls.
    void FormCreate();
    // Fills the capacity, bit rates and recording time from recording files taken as one set (sizes and durations
    // add, rates are their duration-weighted means), leaving a value that cannot be read as it is and saying which
    // in a box; the packaging becomes the set's own; nothing is computed or saved. A set with files that are no
    // recordings changes nothing, and one box names them. Returns at once: the files are read in parallel while the
    // window takes no input; reading that takes more than half a second shows a progress dialog whose Cancel changes
    // nothing. Does nothing while another set is being read; while the set's list encodes, a box says it waits.
    void LoadRecordings(const QStringList &paths);
    // The opened recordings one by one, where they can be removed, added to and fitted onto a medium.
    void OpenRecordingSet();

    // What 計算 takes the streams to be stored in; chosen in the capacity field's context menu.
    const Packaging &CurrentPackaging() const { return FPackaging; }
    void SetPackaging(const Packaging &packaging);

Q_SIGNALS:
    // A LoadRecordings has ended: the window is filled, a box said why not, or reading was cancelled.
    void recordingsLoaded();

protected:
    // Recording files dropped onto the window fill it as LoadRecordings does.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // While the set's list encodes, its dialog asks whether to stop the encode first.
    void closeEvent(QCloseEvent *event) override;

private:
    void MakeRoomForCaptions();
    void LoadSettings();
    void SaveSettings();
    // The title says what the fields cannot: how many recordings the values come from, and a time of a day or
    // more in full.
    void ShowInTitle(int recordings, std::optional<long double> days);
    // The window filled from the recordings read, the set's list with it; raises rtl::Exception, changing nothing,
    // naming each file that is no recording.
    void FillFromRecordings(const QStringList &paths, const QList<Recording> &recordings);
    // `measuredIn` names the recordings a measured overhead comes from, where they are known.
    void UsePackaging(const Packaging &packaging, const QString &measuredIn);
    void ShowSetButton(int recordings);
    RecordingSetDialog *SetDialog();

    QString FIniPath;
    Packaging FPackaging;
    RecordingsReading *FReading = nullptr;    // while a set is being read
    RecordingSetDialog *FSetDialog = nullptr; // made with the first set: it holds the set
};
