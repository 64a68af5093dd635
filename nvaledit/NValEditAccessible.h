// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

// Registers the accessible interface of TNValEdit with Qt; every TNValEdit does this on construction, so the
// control is read correctly wherever it is used. Calling it again does nothing.
void InstallNValEditAccessibility();
