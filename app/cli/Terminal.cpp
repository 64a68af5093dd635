// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Terminal.h"

#include "Exception.h"
#include "RecordingSet.h"

#include <QCoreApplication>

#include <cstdio>

// Reads a command's recordings and reports failures on standard error, each problem on a line that
// begins with the program's name, whether it is printed directly or joined into one exception.
void PrintError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(message));
}

QList<Recording> ReadRecordings(const QStringList &files)
{
    QList<Recording> recordings = StartReading(files).results();
    QStringList problems;
    // Results and names are paired by position, so StartReading must give one result a file, in
    // the files' order.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!recordings[i].problem.isEmpty())
            problems << QStringLiteral("%1: %2").arg(files[i], recordings[i].problem);
    }
    // one line each, as the error's own line begins
    if (!problems.isEmpty())
        throw rtl::Exception(problems.join(QStringLiteral("\n%1: ").arg(QCoreApplication::applicationName())));
    return recordings;
}
