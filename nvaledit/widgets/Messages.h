// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace nvaledit {

// The system's default sound for a refused input.
void MessageBeep();

// A modal box with the text and an OK button; returns when the user closed it.
void ShowMessage(const QString &text);

// Tests replace the real beep and box to observe them without sound or a modal loop.
struct MessageHooks {
    std::function<void()> beep;
    std::function<void(const QString &)> message;
};

// Installs the hooks (empty members restore the real behaviour); returns the previous ones.
MessageHooks SetMessageHooks(MessageHooks hooks);

} // namespace nvaledit
