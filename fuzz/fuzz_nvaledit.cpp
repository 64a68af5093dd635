// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// TextToValue and text set from outside on a placed TNValEdit, followed by keys, under fuzzed digit settings.
// After every step the value stays within the digit limits, the typing state counts the digits shown, and the
// control's own text reads back as the number it shows.
#include "Check.h"

#include "DigitLimit.h"
#include "FloatText.h"
#include "Messages.h"
#include "NValEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

// Reaches the typing state, which no public property shows.
struct TNValEditTestAccess {
    static int ShowWidth(const TNValEdit &e) { return e.FShowWidth; }
    static int ShowDecimals(const TNValEdit &e) { return e.FShowDecimals; }
    static bool PointShown(const TNValEdit &e) { return e.FPointShown; }
};

namespace {

using Access = TNValEditTestAccess;

void CheckControl(const TNValEdit &e, const char *step)
{
    const QString detail = QStringLiteral("%1: text \"%2\", MaxDigits %3, FixDecimal %4, width %5, decimals %6")
                               .arg(QString::fromLatin1(step), e.Text())
                               .arg(e.MaxDigits())
                               .arg(e.FixDecimal())
                               .arg(Access::ShowWidth(e))
                               .arg(Access::ShowDecimals(e));
    Check(std::isfinite(e.Value()) && std::fabs(e.Value()) <= MaximumOf(e), "the value is within the digit limits",
          detail);
    Check(Access::ShowWidth(e) <= e.MaxDigits(), "the typing state counts no more than MaxDigits", detail);

    const QString text = e.Text();
    const auto digits = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const bool zeroShown = Access::ShowWidth(e) == 0 && !Access::PointShown(e);
    Check(digits == Access::ShowWidth(e) || (zeroShown && digits <= 1), "the typing state counts the digits shown",
          detail);

    const long double shown =
        zeroShown ? 0 : *rtl::TextToFloat(rtl::FormatFixed(e.Value(), Access::ShowDecimals(e)));
    Check(e.TextToValue(text) == shown, "the control's own text reads back as the number it shows", detail);
}

// A key as the user types it: the digits, point and minus as characters, the editing keys by themselves.
void Press(TNValEdit &e, uint8_t code)
{
    static const struct {
        Qt::Key key;
        const char *text;
    } keys[] = {{Qt::Key_0, "0"},      {Qt::Key_1, "1"},         {Qt::Key_2, "2"},      {Qt::Key_3, "3"},
                {Qt::Key_4, "4"},      {Qt::Key_5, "5"},         {Qt::Key_6, "6"},      {Qt::Key_7, "7"},
                {Qt::Key_8, "8"},      {Qt::Key_9, "9"},         {Qt::Key_Period, "."}, {Qt::Key_Minus, "-"},
                {Qt::Key_Backspace, ""}, {Qt::Key_Delete, ""},  {Qt::Key_Escape, ""},  {Qt::Key_Home, ""}};
    const auto &k = keys[code % std::size(keys)];
    QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text));
    QApplication::sendEvent(&e, &press);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // lives for the whole run
    rtl::SetMessageHooks({[] {}, [](const QString &) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QWidget form;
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

    const auto e = std::make_unique<TNValEdit>(&form);
    e->SetMaxDigits(maxDigits);
    e->SetFixDecimal(fixDecimal);
    e->SetLeadingChar(leadingChar);
    e->SetZeroDisplay(zeroDisplay);
    e->SetPutAComma(putAComma);
    e->SetPrmtNegative(prmtNegative);
    e->SetValue(0);

    Check(std::isfinite(e->TextToValue(text)), "TextToValue gives a finite value", text);
    static_cast<QLineEdit *>(e.get())->setText(text);
    CheckControl(*e, "outside text");
    for (const char code : keys) {
        Press(*e, static_cast<uint8_t>(code));
        CheckControl(*e, "key");
    }
    return 0;
}
