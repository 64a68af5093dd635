// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

// The tests of recordings: the files scripts/make-test-recordings made, drops and the file dialogs.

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

// Answers the next modal file dialog: a folder to take, or a file to open or save; an empty path cancels it.
inline void AnswerFileDialog(const QString &path, bool folder = false)
{
    QTimer::singleShot(0, [path, folder] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        if (folder)
            dialog->setDirectory(path);
        else
            dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, protected there
    });
}
