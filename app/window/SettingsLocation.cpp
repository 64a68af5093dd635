// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "SettingsLocation.h"

#include "FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QString SettingsFileFor(const SettingsPlace &place)
{
    // The package installs into /usr/bin, cmake --install by default into /usr/local/bin.
    const bool installed = place.besideFile.startsWith(QStringLiteral("/usr/"));
    if (!installed && (place.besideExists || place.exeFolderWritable))
        return place.besideFile;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as for every program that follows the convention.
    const QString config = QDir::isAbsolutePath(place.xdgConfigHome)
                               ? place.xdgConfigHome
                               : QDir(place.home).filePath(QStringLiteral(".config"));
    return QDir::cleanPath(config + QStringLiteral("/Quorvane/Quorvane.ini"));
}

QString SettingsFilePath()
{
    const QString executable = QCoreApplication::applicationFilePath();
    const QFileInfo beside(rtl::ChangeFileExt(executable, QStringLiteral(".ini")));
    // Creating a file needs write and search permission on the folder; access() also sees read-only mounts.
    const QByteArray folder = QFile::encodeName(QFileInfo(executable).absolutePath());
    return SettingsFileFor({
        beside.absoluteFilePath(),
        beside.exists() || beside.isSymLink(),
        ::access(folder.constData(), W_OK | X_OK) == 0,
        qEnvironmentVariable("XDG_CONFIG_HOME"),
        QDir::homePath(),
    });
}
