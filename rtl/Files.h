// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace rtl {

// The whole content of a regular file; empty for anything else or on any error. Opening does not wait for a
// FIFO's writer, and the type is taken from the opened descriptor, so nothing can be swapped in between.
QByteArray ReadRegularFile(const QString &path);

// Syncs a folder to disk: 0, or the errno of the failure.
using FolderSync = int (*)(const QByteArray &folder);
// Tests make the sync that follows a save's rename fail; nullptr restores the real one. Returns the previous one.
FolderSync SetFolderSync(FolderSync sync);

// Writes `data` to a temporary file beside the file `path` names (through a symbolic link, its target), syncs it
// and renames it over the old file; then syncs the folder, saying on stderr when that fails. The file gets `mode`
// (less the umask) where given, else the old file's permissions, or 0666 less the umask for a new one. Anything but
// a regular file at the path is never replaced (EEXIST). Returns 0 once the new file took the old one's place, else
// the errno of what failed; a failure leaves the old file untouched and no temporary file behind.
int ReplaceFile(const QString &path, QByteArrayView data, std::optional<mode_t> mode = std::nullopt);

// Whether both paths name the same existing file, through whatever names or links.
bool SameFile(const QString &a, const QString &b);

// The text of an errno, in the user's language where the C library has it.
QString ErrorText(int error);

} // namespace rtl
