// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// TextToValue and outside text read into the numeric edit's model, followed by keys, under fuzzed digit settings.
// After every step the value stays within the digit limits, the typing state counts the digits shown, and the
// model's own text reads back as the number it shows. No QApplication: the model needs none.
#include "Check.h"

#include "DigitLimit.h"
#include "FloatText.h"

#include <NValEdit/NValModel.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

void CheckModel(const NValModel &m, const char *step)
{
    const NValTyping typing = m.Typing();
    const QString detail = QStringLiteral("%1: text \"%2\", MaxDigits %3, FixDecimal %4, width %5, decimals %6")
                               .arg(QString::fromLatin1(step), m.Text())
                               .arg(m.MaxDigits())
                               .arg(m.FixDecimal())
                               .arg(typing.digits)
                               .arg(typing.decimals);
    Check(std::isfinite(m.Value()) && std::fabs(m.Value()) <= MaximumOf(m), "the value is within the digit limits",
          detail);
    Check(typing.digits <= m.MaxDigits(), "the typing state counts no more than MaxDigits", detail);

    const QString text = m.Text();
    const auto digits = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const bool zeroShown = typing.digits == 0 && !typing.point;
    Check(digits == typing.digits || (zeroShown && digits <= 1), "the typing state counts the digits shown", detail);

    const long double shown = zeroShown ? 0 : *nvaledit::TextToFloat(nvaledit::FormatFixed(m.Value(), typing.decimals));
    Check(m.TextToValue(text) == shown, "the model's own text reads back as the number it shows", detail);
}

// A key as the widget passes it on: the characters, Backspace and Delete, Escape (restore), and a selection
// that makes the next key replace the number (Home).
void Press(NValModel &m, uint8_t code, bool &selected)
{
    static const char keys[] = "0123456789.-BDEH";
    const char key = keys[code % (sizeof keys - 1)];
    const bool replacing = std::exchange(selected, false);
    switch (key) {
    case 'B':
        m.Backspace(replacing);
        break;
    case 'D':
        m.Delete(replacing);
        break;
    case 'E':
        m.Restore();
        break;
    case 'H':
        selected = true;
        break;
    default:
        m.Type(QLatin1Char(key), replacing);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int maxDigits = input.ConsumeIntegralInRange(1, 15);
    const int fixDecimal = input.ConsumeIntegralInRange(-1, maxDigits - 1);
    const char16_t leadingChars[] = {u' ', u'$', u'*', u'\\', u'￥', u'＄', u'#'};
    const QChar leadingChar(input.PickValueInArray(leadingChars));
    const bool zeroDisplay = input.ConsumeBool();
    const bool putAComma = input.ConsumeBool();
    const bool prmtNegative = input.ConsumeBool();
    const QString text = QString::fromStdString(input.ConsumeRandomLengthString(64));
    const std::string keys = input.ConsumeRemainingBytesAsString();

    NValModel m;
    m.SetMaxDigits(maxDigits);
    m.SetFixDecimal(fixDecimal);
    m.SetLeadingChar(leadingChar);
    m.SetZeroDisplay(zeroDisplay);
    m.SetPutAComma(putAComma);
    m.SetPrmtNegative(prmtNegative);
    m.SetValue(0);

    Check(std::isfinite(m.TextToValue(text)), "TextToValue gives a finite value", text);
    m.PasteText(text);
    CheckModel(m, "outside text");
    bool selected = false;
    for (const char code : keys) {
        Press(m, static_cast<uint8_t>(code), selected);
        CheckModel(m, "key");
    }
    return 0;
}
