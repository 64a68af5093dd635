// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Saves a picture of the calculator window as it first opens (no settings file) to the PNG named on the
// command line, or filled from the recordings named after it; with --set-view, the recordings' dialog, fitted onto
// a DVD-Video. Run it offscreen:
// QT_QPA_PLATFORM=offscreen quorvane_screenshot docs/screenshot.png [RECORDING...]
// QT_QPA_PLATFORM=offscreen quorvane_screenshot --set-view docs/set-view.png RECORDING...
#include "QuorvaneMain.h"
#include "RecordingSetDialog.h"
#include "Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The dialog of the recordings, planned for a DVD-Video.
QWidget *FittedSet(TfrmMain &window)
{
    window.OpenRecordingSet();
    auto *dialog = window.findChild<RecordingSetDialog *>();
    auto *medium = dialog->findChild<QComboBox *>(QStringLiteral("cboMedium"));
    medium->setCurrentIndex(medium->findData(static_cast<int>(Medium::Dvd)));
    // the medium's own video format comes after the files' containers
    auto *format = dialog->findChild<QComboBox *>(QStringLiteral("cboFormat"));
    format->setCurrentIndex(format->count() - 1);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFit"))->click();
    return dialog;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations translations;
    translations.Install();
    QStringList arguments = QApplication::arguments().mid(1);
    const bool setView = !arguments.isEmpty() && arguments.constFirst() == QStringLiteral("--set-view");
    if (setView)
        arguments.removeFirst();
    if (arguments.size() < (setView ? 2 : 1)) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [RECORDING...]\n       %s --set-view OUTPUT.png RECORDING...\n",
                     argv[0], argv[0]);
        return 2;
    }
    const QString output = arguments.takeFirst();
    const QTemporaryDir folder;
    TfrmMain window(folder.filePath(QStringLiteral("Quorvane.ini")));
    window.show();
    if (!arguments.isEmpty()) {
        QEventLoop loading;
        QObject::connect(&window, &TfrmMain::recordingsLoaded, &loading, &QEventLoop::quit);
        window.LoadRecordings(arguments);
        loading.exec();
    }
    QWidget *shown = setView ? FittedSet(window) : &window;
    QApplication::processEvents();
    if (!shown->grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
