// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RecordingsReading.h"

#include "RecordingSet.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

RecordingsReading::RecordingsReading(const QStringList &paths, QWidget *window)
    : QObject(window)
    , FWindow(window)
    , FFocus(window->focusWidget())
{
    // Disabled, not only covered by the modal dialog, which blocks nothing until it shows: a disabled window takes
    // neither keys nor clicks nor drops.
    FWindow->setEnabled(false);
    FProgress = new QProgressDialog(QCoreApplication::translate("TfrmMain", "録画ファイルを読んでいます…"),
                                    QCoreApplication::translate("TfrmMain", "キャンセル"), 0,
                                    static_cast<int>(paths.size()), window);
    // A window of its own, so not disabled with the one it covers.
    FProgress->setEnabled(true);
    FProgress->setWindowModality(Qt::WindowModal);
    // shown when reading has not finished by then, whether or not a file is done
    FProgress->setMinimumDuration(500);
    connect(&FWatcher, &QFutureWatcherBase::progressValueChanged, FProgress, &QProgressDialog::setValue);
    connect(&FWatcher, &QFutureWatcherBase::finished, this, [this] { End(FWatcher.future().results()); });
    connect(FProgress, &QProgressDialog::canceled, this, [this] {
        FWatcher.cancel();
        End(std::nullopt);
    });
    FWatcher.setFuture(StartReading(paths));
}

RecordingsReading::~RecordingsReading()
{
    FWatcher.disconnect();
    FWatcher.cancel();
}

void RecordingsReading::End(const std::optional<QList<Recording>> &recordings)
{
    FWatcher.disconnect();
    // Hidden with its timer stopped now, deleted later: this may run inside its setValue, which lets events
    // through while it is modal.
    FProgress->reset();
    FProgress->deleteLater();
    FWindow->setEnabled(true);
    if (FFocus)
        FFocus->setFocus();
    emit ended(recordings);
}
