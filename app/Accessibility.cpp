// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "RadioButton.h"
#include "TimePicker.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <mutex>

namespace {

// Qt shows a radio button that is not auto-exclusive as a check box; ours are exclusive by their own rule.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    // The role is fixed here, so a screen reader is told of a radio button whatever Qt would
    // derive from the widget itself.
    explicit RadioButtonAccessible(RadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        // The base supplies the general flags, such as focused or disabled; the check mark is read
        // from the button at each query, so nothing here can go stale.
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // The base class knows nothing of a button's caption, so without this the control would
        // have no name. An accessible name that was set explicitly still wins over the caption.
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(t);
    }

    // Press is added in front of the base's actions, and doAction() has to handle it, because the
    // base does not know it.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast needs no check, since the constructor accepts nothing but a RadioButton.
    RadioButton *Button() const { return static_cast<RadioButton *>(widget()); }
};

// The value is the shown time of day in seconds, 0:00:00 to 23:59:59. Its text is the shown time, read from the
// picker's line edit (which Qt leaves without an interface of its own): a screen reader speaks a spin button's text
// before its value, so the user hears the time and not the seconds.
class TimePickerAccessible : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface {
public:
    explicit TimePickerAccessible(TimePicker *picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox)
    {
    }

    // Qt reaches the value and text interfaces through this method alone. The result is an untyped
    // pointer and each base sits at its own address within the object, so the cast to the exact
    // base must come before the conversion to void *.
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
        s.editable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // This overload answers with a whole descriptive string; the one taking two offsets,
        // further down, serves the text interface.
        if (t == QAccessible::Value)
            return Picker()->text();
        return QAccessibleWidget::text(t);
    }

    // Milliseconds are cut down to whole seconds: 0:30:00 is 1,800,000 ms and gives 1800.
    QVariant currentValue() const override { return Picker()->time().msecsSinceStartOfDay() / 1000; }
    void setCurrentValue(const QVariant &value) override
    {
        // The inverse of currentValue(): 5400 becomes 5,400,000 ms, which is 1:30:00. The largest
        // value reported, 86399, gives 86,399,000 and so fits an int.
        Picker()->setTime(QTime::fromMSecsSinceStartOfDay(value.toInt() * 1000));
    }
    // 23 x 3600 + 59 x 60 + 59 = 86399, the last second of the day.
    QVariant maximumValue() const override { return QTime(23, 59, 59).msecsSinceStartOfDay() / 1000; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        // The steps are left to the picker, so their size is its own and need not be the one
        // second of minimumStepSize().
        if (actionName == increaseAction())
            Picker()->stepUp();
        else if (actionName == decreaseAction())
            Picker()->stepDown();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive, whereas mid() takes a length: offsets 3 and 5 in "00:30:00"
        // give the two characters "30".
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so index 0 is the only one that can exist; for
        // any other index, or with nothing selected, both offsets stay 0.
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // With room for only one selection, adding one replaces what was selected before.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length, not two offsets: 3 and 5 select two characters
        // from offset 3.
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    // The time stands left-aligned in the line edit's contents, after its own text margin.
    QRect characterRect(int offset) const override
    {
        const QString shown = Edit()->text();
        // The offset just past the last character is a valid cursor position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = Edit()->fontMetrics();
        constexpr int lineEditTextMargin = 2;
        const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        // The left edge is the width of all the text before the character: for offset 3 in
        // "00:30:00" that is the advance of "00:". The box is one line high and centred vertically
        // in the contents.
        const QRect local(contents.left() + lineEditTextMargin + metrics.horizontalAdvance(shown.left(offset)),
                          contents.center().y() - metrics.height() / 2, metrics.horizontalAdvance(shown.at(offset)),
                          metrics.height());
        // Accessibility works in screen coordinates, so the corner is mapped while the size stays
        // as it is.
        return {Edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    // A line edit scrolls to keep its cursor visible, so moving the cursor brings the start of the
    // substring into view.
    void scrollToSubstring(int startIndex, int) override { Edit()->setCursorPosition(startIndex); }
    // One run without attributes over the whole time.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // With eight characters, offset 3 reports the run 0 to 8, while offset 8 reports an empty
        // run from 8 to 8.
        const bool inside = offset >= 0 && offset < characterCount();
        *startOffset = inside ? 0 : offset;
        *endOffset = inside ? characterCount() : offset;
        return {};
    }

private:
    TimePicker *Picker() const { return static_cast<TimePicker *>(widget()); }
    // Looked up anew on each call and used without a null check by the text methods, so the picker
    // must keep a QLineEdit among its descendants.
    QLineEdit *Edit() const { return Picker()->findChild<QLineEdit *>(); }
};

// Qt calls this with a class name of the object, starting at the most derived class and going on
// to its bases until a factory answers. A returned interface belongs to Qt, which deletes it.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Qt may ask about objects that are not widgets; the static casts below hold only once this is
    // ruled out.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("RadioButton"))
        return new RadioButtonAccessible(static_cast<RadioButton *>(widget));
    if (className == QLatin1String("TimePicker"))
        return new TimePickerAccessible(static_cast<TimePicker *>(widget));
    if (className == QLatin1String("TfrmMain"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The radio buttons' panel is what makes them one group.
    if (className == QLatin1String("QFrame") && widget->findChild<RadioButton *>(QString(), Qt::FindDirectChildrenOnly))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // Null means that the class is not handled here, and Qt goes on looking elsewhere.
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static std::once_flag once;
    // The flag lasts as long as the program, so later calls skip the registration, and a call made
    // at the same time from another thread waits until it is done.
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
}
