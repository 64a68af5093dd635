// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Recording.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <optional>

class QProgressDialog;
class QWidget;

// A set of recording files being read for a window, which takes no input meanwhile. A progress dialog over the
// window, shown once reading has taken half a second, counts the files done and offers Cancel.
class RecordingsReading : public QObject {
    Q_OBJECT

public:
    // Starts reading the files on the reader's pool; the reading is the window's child.
    RecordingsReading(const QStringList &paths, QWidget *window);
    // Leaves the files not yet begun; those being read finish unseen. The window is left alone: it is being
    // destroyed or has been given back already.
    ~RecordingsReading() override;

Q_SIGNALS:
    // Once, with the window taking input again: every file's recording in the files' order, or nothing at once
    // on Cancel.
    void ended(const std::optional<QList<Recording>> &recordings);

private:
    void End(const std::optional<QList<Recording>> &recordings);

    QWidget *FWindow;
    QPointer<QWidget> FFocus; // where the window's focus was, to be given back
    QFutureWatcher<Recording> FWatcher;
    QProgressDialog *FProgress; // the window's child
};
