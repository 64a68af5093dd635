// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QWidget;

// Where a label or button draws its caption, in the control's coordinates: across the text's advance, and down
// the glyphs themselves (the font's line box is taller than its Japanese glyphs). It may reach beyond the
// control, where the caption is cut off.
QRect CaptionRect(const QWidget *control);
