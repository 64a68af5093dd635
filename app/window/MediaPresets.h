// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Media.h"

#include <QString>

#include <optional>

class QMenu;
class QWidget;
class TNValEdit;

// What a data disc leaves for one file once its file system has taken its share, in MBytes to the capacity
// field's decimal, rounded down so that it holds on the disc.
long double DataDiscMBytes(Medium medium);

// Adds to a capacity field's context menu, after a separator, a submenu of the writable media at DataDiscMBytes
// and, last, "フォルダーの空き容量…", which asks for a folder and takes its free space. Choosing one sets the field
// through its value, so its digit rules apply. Returns the submenu.
QMenu *AddMediaPresets(QMenu *menu, TNValEdit *capacity);

struct FolderSpace {
    QString folder;
    qint64 freeBytes;
};

// Asks for a folder and gives the bytes this user may still write there; empty when the user cancels. Raises
// rtl::Exception when the folder's file system tells nothing of its space.
std::optional<FolderSpace> AskFolderSpace(QWidget *parent);
