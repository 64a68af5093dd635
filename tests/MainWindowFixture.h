#pragma once

#include "NValEditFixture.h"
#include "QuorvaneMain.h"
#include "TempFiles.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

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
};
