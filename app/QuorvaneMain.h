// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ContainerModel.h"

#include <optional>

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class RadioButton;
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

    // Computes the selected quantity from the other three as the chosen packaging stores the streams, writes it into
    // its control and saves the settings.
    void cmdCalcClick();
    // Reads the settings file into the controls.
    void FormCreate();
    // Fills the capacity, bit rates and recording time from a recording file, leaving a value that cannot be read
    // as it is and saying which in a box; nothing is computed or saved. Raises rtl::Exception, changing
    // nothing, when the file is no recording.
    void LoadRecording(const QString &path);

    // What 計算 takes the streams to be stored in; chosen in the capacity field's context menu.
    const Packaging &CurrentPackaging() const { return FPackaging; }
    void SetPackaging(const Packaging &packaging);

protected:
    // A recording file dropped onto the window fills it as LoadRecording does.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void MakeRoomForCaptions();
    void LoadSettings();
    void SaveSettings();
    // The title says what the fields cannot: a computed time of a day or more in full.
    void ShowWholeDuration(std::optional<long double> days);

    QString FIniPath;
    Packaging FPackaging;
};
