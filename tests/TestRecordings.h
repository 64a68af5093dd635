// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QUrl>

// One of the recordings scripts/make-test-recordings made.
inline QString RecordingFile(const char *name)
{
    return QStringLiteral(RECORDINGS_DIR "/") + QString::fromLatin1(name);
}

// Drops the files onto the widget where nothing but the widget takes drops, and lets the drop's work run.
inline void Drop(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(10, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (enter.isAccepted()) {
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    QApplication::processEvents();
}
