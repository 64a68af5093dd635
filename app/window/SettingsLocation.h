// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What decides where the settings file lives.
struct SettingsPlace {
    QString besideFile;     // the executable's path with the extension ".ini"
    bool besideExists;      // anything at all stands at besideFile
    bool exeFolderWritable; // a file can be created beside the executable
    QString xdgConfigHome;  // $XDG_CONFIG_HOME, possibly empty
    QString home;           // the user's home folder
};

// Quorvane/Quorvane.ini in the user's configuration folder for a program installed under /usr, where nothing may
// be written, not even by root. Anywhere else the file beside the executable when it exists or could be created
// there, so a program run from its build folder or copied somewhere keeps its settings with it; failing that,
// the configuration folder too.
QString SettingsFileFor(const SettingsPlace &place);

// SettingsFileFor over the running executable, its folder and the environment.
QString SettingsFilePath();
