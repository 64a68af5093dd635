// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

class QMenu;
class TNValEdit;

// Adds to a capacity field's context menu, after a separator, a submenu of the common recording media at their
// marketed sizes in MBytes (CD-R 700 to BD XL 100000); choosing one sets the field through its value, so its digit
// rules apply. Returns the submenu.
QMenu *AddMediaPresets(QMenu *menu, TNValEdit *capacity);
