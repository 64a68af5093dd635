// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

// Registers how a screen reader sees the window and its own kinds of controls: the window as a frame, the
// radio buttons and their panel as one group of radio buttons, and the time picker as a spin button with its
// time as value. Calling it again does nothing.
void InstallAccessibility();
