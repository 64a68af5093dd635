// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Types into a numeric edit's model and prints what a field would show, then the message a form designer would
// show for a setting out of range, in the user's language.
#include <NValEdit/NValModel.h>
#include <NValEdit/Translation.h>
#include <NValEdit/Version.h>

#include <QCoreApplication>

#include <cstdio>

// Written against NValEdit 1.0; the CMake package takes any 1.x.
static_assert(NVALEDIT_VERSION >= NVALEDIT_VERSION_CHECK(1, 0, 0), "needs NValEdit 1.0 or later");

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    NValEdit::installTranslation();

    NValModel quantity;
    quantity.SetMaxDigits(6);
    quantity.SetFixDecimal(0);
    quantity.SetValue(1000);
    std::printf("%s\n", qPrintable(quantity.Text()));
    quantity.SetValue(1234567); // limited to the largest value that fits
    std::printf("%s\n", qPrintable(quantity.Text()));
    quantity.Clear();
    for (const char key : {'1', '2', '3', '4'})
        quantity.Type(QLatin1Char(key));
    const NValResult refused = quantity.Type(QLatin1Char('.')); // FixDecimal 0: no decimals
    std::printf("%s%s\n", qPrintable(quantity.Text()), refused.refused ? " (point refused)" : "");

    NValModel designed;
    designed.SetDesigning(true);
    std::printf("%s\n", qPrintable(designed.SetMaxDigits(16).notices.value(0).text));
    return 0;
}
