// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Saves a picture of the calculator window as it first opens (no settings file) to the PNG named on the
// command line, or filled from the recordings named after it; with --set-view, the recordings' dialog, fitted onto
// a DVD-Video; with --set-view-encoding, the same while it encodes, once the fake ffmpeg first on PATH holds
// (tests/encoding/fake-ffmpeg with FAKE_FFMPEG_HOLD and FAKE_FFMPEG_HELD); with --set-view-encoded, once the encodes
// of the ffmpeg on PATH have ended. With --capacity MB after the mode the list fills that many MBytes with Matroska
// files, and with --discs N after that it puts the set onto N discs of it (0 for the fewest). Run it offscreen:
// QT_QPA_PLATFORM=offscreen quorvane_screenshot docs/screenshot.png [RECORDING...]
// QT_QPA_PLATFORM=offscreen quorvane_screenshot --set-view docs/set-view.png RECORDING...
#include "Dialogs.h"
#include "QuorvaneMain.h"
#include "RecordingSetDialog.h"
#include "Translations.h"

#include <NValEdit/NValEdit.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The dialog of the recordings, planned for a DVD-Video, or as Matroska files filling the capacity field's value
// where one is given, onto so many of them where a number of discs is given (0: the fewest).
RecordingSetDialog *FittedSet(TfrmMain &window, const QString &capacityMBytes, const QString &discs)
{
    window.OpenRecordingSet();
    auto *dialog = window.findChild<RecordingSetDialog *>();
    auto *medium = dialog->findChild<QComboBox *>(QStringLiteral("cboMedium"));
    auto *format = dialog->findChild<QComboBox *>(QStringLiteral("cboFormat"));
    if (capacityMBytes.isEmpty()) {
        medium->setCurrentIndex(medium->findData(static_cast<int>(Medium::Dvd)));
        // the medium's own video format comes after the files' containers
        format->setCurrentIndex(format->count() - 1);
    } else {
        window.nvaMem->SetValue(capacityMBytes.toDouble());
        const int field = medium->findText(QCoreApplication::translate("RecordingSetDialog", "記憶容量欄の値"));
        medium->setCurrentIndex(field);
        Q_EMIT medium->activated(field);
        format->setCurrentIndex(format->findData(static_cast<int>(Container::Mkv)));
    }
    if (!discs.isEmpty())
        dialog->findChild<QSpinBox *>(QStringLiteral("spnDiscs"))->setValue(discs.toInt());
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFit"))->click();
    return dialog;
}

void Wait(int milliseconds)
{
    QEventLoop waiting;
    QTimer::singleShot(milliseconds, &waiting, &QEventLoop::quit);
    waiting.exec();
}

// Until the fake ffmpeg holds, and a while more for its last report to come in.
bool WaitUntilHeld()
{
    const QString held = qEnvironmentVariable("FAKE_FFMPEG_HELD");
    for (QDeadlineTimer deadline(30000); !held.isEmpty() && !deadline.hasExpired(); Wait(20)) {
        if (QFileInfo::exists(held)) {
            Wait(300);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations translations;
    translations.Install();
    // a box would wait for a click that never comes; an error still fails the picture
    bool failed = false;
    rtl::SetDialogHooks({[&failed](const QString &, const QString &text) {
                             std::fprintf(stderr, "%s\n", qPrintable(text));
                             failed = true;
                         },
                         [](const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }});
    QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = !arguments.isEmpty() && arguments.constFirst().startsWith(QStringLiteral("--set-view"))
                             ? arguments.takeFirst()
                             : QString();
    const QStringList modes{QString(), QStringLiteral("--set-view"), QStringLiteral("--set-view-encoding"),
                            QStringLiteral("--set-view-encoded")};
    if (!modes.contains(mode) || arguments.size() < (mode.isEmpty() ? 1 : 2)) {
        std::fprintf(stderr,
                     "usage: %s OUTPUT.png [RECORDING...]\n"
                     "       %s --set-view|--set-view-encoding|--set-view-encoded [--capacity MB] [--discs N] "
                     "OUTPUT.png "
                     "RECORDING...\n",
                     argv[0], argv[0]);
        return 2;
    }
    QString capacity;
    if (arguments.size() > 2 && arguments.constFirst() == QStringLiteral("--capacity")) {
        arguments.removeFirst();
        capacity = arguments.takeFirst();
    }
    QString discs;
    if (arguments.size() > 2 && arguments.constFirst() == QStringLiteral("--discs")) {
        arguments.removeFirst();
        discs = arguments.takeFirst();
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
    QWidget *shown = &window;
    if (!mode.isEmpty()) {
        RecordingSetDialog *dialog = FittedSet(window, capacity, discs);
        shown = dialog;
        if (mode != QStringLiteral("--set-view")) {
            QEventLoop encoding;
            QObject::connect(dialog, &RecordingSetDialog::encodeEnded, &encoding, &QEventLoop::quit);
            dialog->EncodeInto(folder.path());
            if (mode == QStringLiteral("--set-view-encoding")) {
                if (!WaitUntilHeld()) {
                    std::fprintf(stderr, "the fake ffmpeg never held (FAKE_FFMPEG_HOLD, FAKE_FFMPEG_HELD)\n");
                    return 1;
                }
            } else if (dialog->IsEncoding()) {
                encoding.exec();
            }
        }
    }
    QApplication::processEvents();
    if (!shown->grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return failed ? 1 : 0;
}
