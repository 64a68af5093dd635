// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Saves a picture of the calculator window as it first opens (no settings file) to the PNG named on the
// command line, or filled from a recording when one is named after it. Run it offscreen:
// QT_QPA_PLATFORM=offscreen quorvane_screenshot docs/screenshot.png [RECORDING]
#include "QuorvaneMain.h"
#include "Translations.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations translations;
    translations.Install();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [RECORDING]\n", argv[0]);
        return 2;
    }
    const QTemporaryDir folder;
    TfrmMain window(folder.filePath(QStringLiteral("Quorvane.ini")));
    window.show();
    if (argc == 3) {
        QEventLoop loading;
        QObject::connect(&window, &TfrmMain::recordingsLoaded, &loading, &QEventLoop::quit);
        window.LoadRecordings({QString::fromLocal8Bit(argv[2])});
        loading.exec();
    }
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
