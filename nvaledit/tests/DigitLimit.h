// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "FloatText.h"

#include <algorithm>
#include <string>

// The largest magnitude the digit settings allow, read from its decimal text as the control reads its limit.
// Kept apart from the control's own limit so that the checks of it do not reuse the code they check.
// Edit is TNValEdit or NValModel.
template <class Edit>
long double MaximumOf(const Edit &e)
{
    const int decimals = std::max(e.FixDecimal(), 0);
    std::string text(static_cast<size_t>(e.MaxDigits() - decimals), '9');
    if (decimals > 0)
        text += '.' + std::string(static_cast<size_t>(decimals), '9');
    return *nvaledit::TextToFloat(text);
}
