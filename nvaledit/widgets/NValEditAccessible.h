// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

class TNValEdit;

// Registers the accessible interface of TNValEdit with Qt; every TNValEdit does this on construction, so the
// control is read correctly wherever it is used. Calling it again does nothing.
void InstallNValEditAccessibility();

// Tells a screen reader that the control now shows another text, so that it speaks the new text.
void AnnounceShownText(TNValEdit *edit);
