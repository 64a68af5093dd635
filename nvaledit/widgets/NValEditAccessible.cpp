// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEditAccessible.h"

#include "LineEditAccessibleText.h"

#include <NValEdit/NValEdit.h>

#include <QAccessibleWidget>

#include <cmath>
#include <mutex>

namespace {

// A screen reader sees an editable text field whose value is the control's number: the value interface gives
// the number and its range (writing it goes through SetValue), the text interface the shown text.
class NValEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public LineEditAccessibleText {
public:
    explicit NValEditAccessible(TNValEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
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
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // the text interface's text(start, end) stays in reach beside the widget's text(kind)
    using LineEditAccessibleText::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->Text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return static_cast<double>(Edit()->Value()); }
    void setCurrentValue(const QVariant &value) override { Edit()->SetValue(value.toDouble()); }
    QVariant maximumValue() const override { return static_cast<double>(Edit()->MaxMagnitude()); }
    QVariant minimumValue() const override
    {
        return Edit()->PrmtNegative() ? -static_cast<double>(Edit()->MaxMagnitude()) : 0.0;
    }
    // Free decimals have no step of their own.
    QVariant minimumStepSize() const override
    {
        return Edit()->FixDecimal() == -1 ? 0.0 : std::pow(10.0, -Edit()->FixDecimal());
    }

private:
    TNValEdit *Edit() const { return static_cast<TNValEdit *>(widget()); }
    QLineEdit *LineEdit() const override { return Edit(); }
};

QAccessibleInterface *NValEditFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TNValEdit") && object && object->isWidgetType())
        return new NValEditAccessible(static_cast<TNValEdit *>(object));
    return nullptr;
}

} // namespace

// Qt reports a rebuilt text as all of it removed and inserted, which a screen reader keeps quiet about; a value
// change makes it read the field's shown text again.
void AnnounceShownText(TNValEdit *edit)
{
    QAccessibleValueChangeEvent event(edit, static_cast<double>(edit->Value()));
    QAccessible::updateAccessibility(&event);
}

void InstallNValEditAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(NValEditFactory); });
}
