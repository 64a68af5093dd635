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
    // A disabled window takes neither keys nor clicks nor drops, from the start and not only once the dialog shows.
    FWindow->setEnabled(false);
    // Not modal, so needing nothing of modality: a modal dialog's setValue lets events through, and the reading could
    // end inside it.
    FProgress = new QProgressDialog(QCoreApplication::translate("TfrmMain", "録画ファイルを読んでいます…"),
                                    QCoreApplication::translate("TfrmMain", "キャンセル"), 0,
                                    static_cast<int>(paths.size()), window);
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
    FWatcher.cancel();
}

void RecordingsReading::End(const std::optional<QList<Recording>> &recordings)
{
    FWatcher.disconnect();
    // Hidden with its timer stopped now, deleted later: Cancel ends the reading from inside the dialog's button.
    FProgress->reset();
    FProgress->deleteLater();
    FWindow->setEnabled(true);
    if (FFocus)
        FFocus->setFocus();
    Q_EMIT ended(recordings);
}
