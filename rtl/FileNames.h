// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace rtl {

// The path with the extension of its file name (from the name's last "." on) replaced by `extension`; a name
// without "." gets `extension` appended. A "." in a folder name is no extension.
QString ChangeFileExt(const QString &path, const QString &extension);

} // namespace rtl
