// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Caption.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The box of the text's line, placed as the style places it.
QRect LineRect(const QWidget *control, QString *text)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        *text = label->text();
        return metrics.boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), *text);
    }
    // A control that is not a QLabel has to be a QAbstractButton; the steps below rely on it.
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    *text = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = *text;
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    // With the mnemonic flag the "&" that marks a shortcut letter does not add to the measured
    // width.
    const int alignment =
        static_cast<int>((radio ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter) | Qt::TextShowMnemonic);
    return metrics.boundingRect(contents, alignment, *text);
}

} // namespace

// Takes the left edge and width from the line's box, the top and height from the glyphs' tight
// box. The latter counts from the baseline, negative upwards: a line top of 4, an ascent of 14 and
// a glyph top of -12 put the caption's top at 4 + 14 - 12 = 6.
QRect CaptionRect(const QWidget *control)
{
    QString text;
    const QRect line = LineRect(control, &text);
    const QFontMetrics metrics = control->fontMetrics();
    const QRect glyphs = metrics.tightBoundingRect(text);
    const int baseline = line.top() + metrics.ascent();
    return {line.left(), baseline + glyphs.top(), line.width(), glyphs.height()};
}
