// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DialogRecorder.h"
#include "QuorvaneMain.h"
#include "RadioButton.h"
#include "TempFiles.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>

// Which of rabMem, rabRateV, rabRateA and rabRecTime are checked.
struct RadioState {
    bool mem, rateV, rateA, recTime;
    bool operator==(const RadioState &) const = default;
};

inline void PrintTo(const RadioState &s, std::ostream *os)
{
    *os << s.mem << s.rateV << s.rateA << s.recTime;
}

inline RadioState RadiosOf(const TfrmMain &w)
{
    return {w.rabMem->isChecked(), w.rabRateV->isChecked(), w.rabRateA->isChecked(), w.rabRecTime->isChecked()};
}

// The calculator window on a settings file in a fresh folder, shown and active as the program shows it. Error
// boxes, also those of FormCreate, land in `dialogs`.
struct ShownWindow {
    TempFolder folder;
    QString iniPath;
    DialogRecorder dialogs;
    std::unique_ptr<TfrmMain> window;

    // `ini` holds the settings file's bytes (without it there is no file); `path` replaces the folder's
    // Quorvane.ini.
    explicit ShownWindow(const std::optional<QByteArray> &ini = std::nullopt, const QString &path = {})
        : iniPath(path.isEmpty() ? folder.Path(QStringLiteral("Quorvane.ini")) : path)
    {
        if (ini)
            WriteBytes(iniPath, *ini);
        window = std::make_unique<TfrmMain>(iniPath);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    TfrmMain *operator->() const { return window.get(); }

    void ClickCalculate() const { QTest::mouseClick(window->cmdCalc, Qt::LeftButton); }

    // Opens the recordings as the command line does and waits until the window is done with them.
    void Load(const QStringList &paths) const
    {
        QSignalSpy loaded(window.get(), &TfrmMain::recordingsLoaded);
        window->LoadRecordings(paths);
        EXPECT_TRUE(loaded.wait(ReadingTimeoutMs));
    }

    // Time enough to read a few small files on a busy machine; only a fault waits this long.
    static constexpr int ReadingTimeoutMs = 60000;
};
