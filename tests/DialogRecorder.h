// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Dialogs.h"
#include "NValEditFixture.h"

#include <ostream>
#include <vector>

// One error box as it would have been shown.
struct ErrorBox {
    QString title;
    QString text;
    bool operator==(const ErrorBox &) const = default;
};

inline void PrintTo(const ErrorBox &box, std::ostream *os)
{
    *os << '[' << box.title.toStdString() << "] " << box.text.toStdString();
}

// Records the controls' beeps and message boxes and the program's error and message boxes instead of sounding and
// showing them; the program's messages join the controls' in `messages`.
class DialogRecorder : public MessageRecorder {
public:
    DialogRecorder()
        : previous_(rtl::SetDialogHooks({[this](const QString &title, const QString &text) {
                                             errors.push_back({title, text});
                                         },
                                         [this](const QString &text) { messages.push_back(text); }}))
    {
    }
    ~DialogRecorder() { rtl::SetDialogHooks(previous_); }
    DialogRecorder(const DialogRecorder &) = delete;
    DialogRecorder &operator=(const DialogRecorder &) = delete;

    std::vector<ErrorBox> errors;

private:
    rtl::DialogHooks previous_;
};
