// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "LineEditAccessibleText.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// Answers accessibility queries by reading the line edit that LineEdit() supplies, and carries out
// caret and selection requests on it directly. It keeps no copy of the text or the caret, so each
// answer reflects the edit's present state. Offsets count QString characters from 0, and end
// offsets are exclusive. Character positions are worked out from the style's contents rectangle
// and the font, then given in screen coordinates.
QString LineEditAccessibleText::text(int startOffset, int endOffset) const
{
    return LineEdit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessibleText::characterCount() const
{
    return static_cast<int>(LineEdit()->text().size());
}

int LineEditAccessibleText::cursorPosition() const
{
    return LineEdit()->cursorPosition();
}

void LineEditAccessibleText::setCursorPosition(int position)
{
    LineEdit()->setCursorPosition(position);
}

void LineEditAccessibleText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // An index other than 0, or an edit without a selection, gives the empty range 0 to 0.
    if (selectionIndex == 0 && LineEdit()->hasSelectedText()) {
        *startOffset = LineEdit()->selectionStart();
        *endOffset = LineEdit()->selectionEnd();
    }
}

int LineEditAccessibleText::selectionCount() const
{
    return LineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessibleText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessibleText::removeSelection(int)
{
    LineEdit()->deselect();
}

void LineEditAccessibleText::setSelection(int, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length, so the range 3 to 7 becomes start 3, length 4.
    LineEdit()->setSelection(startOffset, endOffset - startOffset);
}

// The text stands in the edit's contents, inside the line edit's own text margin; right-aligned, it also leaves
// the room the line edit keeps for the caret.
QRect LineEditAccessibleText::characterRect(int offset) const
{
    const QLineEdit *edit = LineEdit();
    const QString shown = edit->text();
    // The offset behind the last character has no rectangle, and shown.at() below needs a valid
    // index.
    if (offset < 0 || offset >= shown.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    constexpr int lineEditTextMargin = 2;
    constexpr int caretRoom = 1;
    const QFontMetrics metrics = edit->fontMetrics();
    // Right-aligned text is measured back from the right edge. QRect::right() is one less than the
    // true edge, hence the + 1: with contents from 0 to 99 and 20 pixels of text from the offset
    // on, left is 100 - 2 - 1 - 20 = 77.
    const int left =
        edit->alignment() & Qt::AlignRight
            ? contents.right() + 1 - lineEditTextMargin - caretRoom - metrics.horizontalAdvance(shown.mid(offset))
            : contents.left() + lineEditTextMargin + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, contents.center().y() - metrics.height() / 2, metrics.horizontalAdvance(shown.at(offset)),
                      metrics.height());
    return {edit->mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessibleText::offsetAtPoint(const QPoint &point) const
{
    return LineEdit()->cursorPositionAt(LineEdit()->mapFromGlobal(point));
}

void LineEditAccessibleText::scrollToSubstring(int startIndex, int)
{
    LineEdit()->setCursorPosition(startIndex);
}

// A screen reader reads a line as the runs that cover it, so the one run ends with the text.
QString LineEditAccessibleText::attributes(int offset, int *startOffset, int *endOffset) const
{
    // An offset outside the text gets an empty run at that offset.
    const bool inside = offset >= 0 && offset < characterCount();
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? characterCount() : offset;
    return {};
}
