// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ContainerModel.h"

#include <functional>

class QMenu;
class QString;

// Adds to a context menu, after a separator, the submenu "コンテナ": the formula (the default), the containers the
// model knows and, while opened recordings' overhead stands for them, that; then the video's frame rates, which
// count only for a container. `current` is checked; choosing an entry hands the new packaging to `choose`.
// Returns the submenu.
QMenu *AddContainerMenu(QMenu *menu, const Packaging &current, const std::function<void(const Packaging &)> &choose);

// The packaging in one line, for the window to show what 計算 stores the streams in: the formula; a container with
// its frame rate; or the measured overhead, with the container where it is known and the recordings it was measured
// in (`measuredIn`) where they are named.
QString PackagingText(const Packaging &packaging, const QString &measuredIn);
