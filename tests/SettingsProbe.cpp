// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Opens the calculator window on the settings file the program itself would pick, presses 計算, and prints
// that path and then the text of every error box, one a line. check-settings-as-user runs it as an ordinary user.
#include "Dialogs.h"
#include "QuorvaneMain.h"
#include "SettingsLocation.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList errors;
    rtl::SetDialogHooks({[&errors](const QString &, const QString &text) { errors << text; }});
    const QString path = SettingsFilePath();
    TfrmMain frmMain(path);
    frmMain.show();
    frmMain.cmdCalc->click();
    std::printf("%s\n", qPrintable(path));
    for (const QString &error : errors)
        std::printf("%s\n", qPrintable(error));
    // What was found reaches the check even if the window's teardown fails.
    std::fflush(stdout);
    return 0;
}
