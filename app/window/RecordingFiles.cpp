// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RecordingFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QUrl>

// Turns a drag's URLs into local paths, all or nothing, and the problems of files already read
// into lines for a message box.
QStringList DraggedFiles(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

QStringList RefusedFiles(const QStringList &paths, const QList<Recording> &recordings)
{
    QStringList problems;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // `recordings` must hold an entry for each path, in the same order; an empty problem marks
        // a usable recording.
        if (!recordings[i].problem.isEmpty())
            problems << QCoreApplication::translate("RecordingFiles", "%1 から録画の値を読めません：%2")
                            .arg(QDir::toNativeSeparators(paths[i]), recordings[i].problem);
    }
    return problems;
}
