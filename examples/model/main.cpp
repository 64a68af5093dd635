// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Types into a numeric edit's model and prints what a field would show.
#include <NValEdit/NValModel.h>

#include <cstdio>

int main()
{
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
    return 0;
}
