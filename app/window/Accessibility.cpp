// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "LineEditAccessibleText.h"
#include "RadioButton.h"
#include "TimePicker.h"
#include "Units.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <mutex>

namespace {

// Qt shows a radio button that is not auto-exclusive as a check box; ours are exclusive by their own rule.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(RadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    RadioButton *Button() const { return static_cast<RadioButton *>(widget()); }
};

// The value is the shown time of day in seconds, 0:00:00 to 23:59:59. Its text is the shown time, read from the
// picker's line edit (which Qt leaves without an interface of its own): a screen reader speaks a spin button's text
// before its value, so the user hears the time and not the seconds.
class TimePickerAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public LineEditAccessibleText {
public:
    explicit TimePickerAccessible(TimePicker *picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox)
    {
    }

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

    // the text interface's text(start, end) stays in reach beside the widget's text(kind)
    using LineEditAccessibleText::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Picker()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Picker()->time().msecsSinceStartOfDay() / MSecsPerSecond; }
    void setCurrentValue(const QVariant &value) override
    {
        Picker()->setTime(QTime::fromMSecsSinceStartOfDay(value.toInt() * MSecsPerSecond));
    }
    QVariant maximumValue() const override { return QTime(23, 59, 59).msecsSinceStartOfDay() / MSecsPerSecond; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == increaseAction())
            Picker()->stepUp();
        else if (actionName == decreaseAction())
            Picker()->stepDown();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TimePicker *Picker() const { return static_cast<TimePicker *>(widget()); }
    QLineEdit *LineEdit() const override { return Picker()->findChild<QLineEdit *>(); }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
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
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
}
