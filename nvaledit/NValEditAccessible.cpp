// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEditAccessible.h"

#include <NValEdit/NValEdit.h>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <mutex>

namespace {

// A screen reader sees an editable text field whose value is the control's number: the value interface gives
// the number and its range (writing it goes through SetValue), the text interface the shown text.
class NValEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit NValEditAccessible(TNValEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    // QAccessible finds the value and text interfaces through this call. Each is a separate base
    // with its own address inside the object, so the cast to that base must come before the
    // conversion to void *; a plain "this" would point at the wrong base.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->Text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return static_cast<double>(Edit()->Value()); }
    // A variant that doesn't convert to a number arrives as 0. Outside design mode SetValue limits
    // a magnitude that is too large and drops the sign where negatives aren't permitted.
    void setCurrentValue(const QVariant &value) override { Edit()->SetValue(value.toDouble()); }
    // Follows the digit settings: MaxDigits 5 with FixDecimal 2 gives 1000 - 0.01 = 999.99, with
    // free decimals 99999.
    QVariant maximumValue() const override { return static_cast<double>(Edit()->MaxMagnitude()); }
    QVariant minimumValue() const override
    {
        return Edit()->PrmtNegative() ? -static_cast<double>(Edit()->MaxMagnitude()) : 0.0;
    }
    // Free decimals have no step of their own.
    QVariant minimumStepSize() const override
    {
        // One unit of the last fixed place: FixDecimal 2 gives 0.01, and 0 gives 1.
        return Edit()->FixDecimal() == -1 ? 0.0 : std::pow(10.0, -Edit()->FixDecimal());
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit holds one selection, so any index but 0 reports the empty range 0 to 0.
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // Replaces the present selection, as there is no room for a second one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, not an end: offsets 2 to 5 become start 2, length
        // 3.
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return Edit()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->Text().size()); }

    // The text stands right-aligned in the edit's contents, inside the line edit's own text margin and the room
    // it keeps for the caret.
    QRect characterRect(int offset) const override
    {
        const QString shown = Edit()->Text();
        // The offset just after the last character is a caret position without a character, so it
        // has no rectangle either.
        if (offset < 0 || offset >= shown.size())
            return {};
        QStyleOptionFrame option;
        option.initFrom(Edit());
        // The style takes the frame width off the contents; initFrom leaves it unset, as it fills
        // in only what every widget has.
        option.lineWidth = Edit()->hasFrame() ? Edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = Edit()->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, Edit())
                                   .marginsRemoved(Edit()->textMargins());
        constexpr int lineEditTextMargin = 2;
        constexpr int caretRoom = 1;
        const QFontMetrics metrics = Edit()->fontMetrics();
        // QRect::right() is the last pixel inside, hence the + 1: contents 100 wide from 0 give 99
        // + 1 - 2 - 1 = 97.
        const int right = contents.right() + 1 - lineEditTextMargin - caretRoom;
        // Measured back from the right edge: for offset 3 of "1,234" the width of "34" is taken
        // off.
        const int left = right - metrics.horizontalAdvance(shown.mid(offset));
        const QRect local(left, contents.center().y() - metrics.height() / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        // Accessibility rectangles are in screen coordinates.
        return {Edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    // The line edit scrolls to keep its caret in view, so moving the caret brings the text into
    // sight; this also drops a selection.
    void scrollToSubstring(int startIndex, int) override { Edit()->setCursorPosition(startIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // The cast is unchecked and relies on NValEditFactory creating this interface for a TNValEdit
    // only.
    TNValEdit *Edit() const { return static_cast<TNValEdit *>(widget()); }
};

// Qt asks with the object's class name and then those of its base classes, so classes derived from
// TNValEdit are served too. Null leaves the object to other factories.
QAccessibleInterface *NValEditFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TNValEdit") && object && object->isWidgetType())
        return new NValEditAccessible(static_cast<TNValEdit *>(object));
    return nullptr;
}

} // namespace

void InstallNValEditAccessibility()
{
    // Every TNValEdit constructor calls this, but the factory needs installing only once per
    // process.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(NValEditFactory); });
}
