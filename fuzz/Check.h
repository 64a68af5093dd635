// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// Ends the run with a report when a property of the code under test does not hold; libFuzzer then keeps the
// input that broke it.
inline void Check(bool holds, const char *property, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}
