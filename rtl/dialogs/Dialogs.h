// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace rtl {

// The executable's file name without folder and extension; it captions the error box.
QString ApplicationTitle();

// The error box for an exception that escaped an event handler: the program's own message (a Japanese one for
// running out of memory or any other failure), with a "." appended when the last character sorts after ".", in
// a modal critical box with an OK button, captioned with ApplicationTitle().
void ShowException(const std::exception &error);

// Runs an event handler so that no exception leaves it: an escaping one is shown by ShowException.
template <class Handler>
void Guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowException(error);
    }
}

// A modal information box with the text and an OK button, captioned with the application's display name.
void ShowMessage(const QString &text);

// Tests replace the real boxes to observe them without a modal loop.
struct DialogHooks {
    std::function<void(const QString &title, const QString &text)> error;
    std::function<void(const QString &text)> message;
};

// Installs the hooks (empty members restore the real behaviour); returns the previous ones.
DialogHooks SetDialogHooks(DialogHooks hooks);

} // namespace rtl
