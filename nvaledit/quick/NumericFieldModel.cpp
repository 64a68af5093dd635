// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NumericFieldModel.h"

#include <QClipboard>
#include <QGuiApplication>

// Puts NValModel behind QML properties and signals. The listener set here runs Displayed, which
// signals text and value when they differ from what was last signalled. Setting writers run inside
// Write and the user's commands inside Edit; both compare the model before and after, and Apply
// reports a refusal. setValue and componentComplete go around Edit, so a value set by the program
// never emits valueModified.
NumericFieldModel::NumericFieldModel(QObject *parent)
    : QObject(parent)
{
    model.SetDisplayListener([this] { Displayed(); });
}

void NumericFieldModel::Displayed()
{
    // The remembered copy is updated before the signal goes out, so a handler that leads back here
    // compares with the new text and does not signal it twice.
    if (model.Text() != shownText) {
        shownText = model.Text();
        Q_EMIT textChanged();
    }
    if (model.Value() != notifiedValue) {
        notifiedValue = model.Value();
        Q_EMIT valueChanged();
    }
}

// Not in design mode, so a result carries no notices or conflicts.
void NumericFieldModel::Apply(const NValResult &result)
{
    if (result.refused)
        Q_EMIT refused();
}

NumericFieldModel::Settings NumericFieldModel::Current() const
{
    return {model.MaxDigits(),   model.FixDecimal(),  model.PrmtNegative(), model.DelAllClear(),
            model.LeadingChar(), model.ZeroDisplay(), model.PutAComma()};
}

template <class Writer>
void NumericFieldModel::Write(Writer write)
{
    // All settings are compared, not only the written one, since one writer may move others. A
    // write the model corrects back to the old setting signals nothing.
    const Settings before = Current();
    write();
    const Settings after = Current();
    if (after.maxDigits != before.maxDigits)
        Q_EMIT maxDigitsChanged();
    if (after.fixDecimal != before.fixDecimal)
        Q_EMIT fixDecimalChanged();
    if (after.prmtNegative != before.prmtNegative)
        Q_EMIT prmtNegativeChanged();
    if (after.delAllClear != before.delAllClear)
        Q_EMIT delAllClearChanged();
    if (after.leadingChar != before.leadingChar)
        Q_EMIT leadingCharChanged();
    if (after.zeroDisplay != before.zeroDisplay)
        Q_EMIT zeroDisplayChanged();
    if (after.putAComma != before.putAComma)
        Q_EMIT putACommaChanged();
}

template <class Command>
void NumericFieldModel::Edit(Command command)
{
    // One comparison spans the whole command: typing several characters emits valueModified at
    // most once, and an edit that ends on its starting value emits none.
    const long double before = model.Value();
    command();
    if (model.Value() != before)
        Q_EMIT valueModified();
}

void NumericFieldModel::setMaxDigits(int n)
{
    Write([&] { Apply(model.SetMaxDigits(n)); });
}

void NumericFieldModel::setFixDecimal(int n)
{
    Write([&] { Apply(model.SetFixDecimal(n)); });
}

void NumericFieldModel::setPrmtNegative(bool b)
{
    Write([&] { Apply(model.SetPrmtNegative(b)); });
}

void NumericFieldModel::setDelAllClear(bool b)
{
    Write([&] { model.SetDelAllClear(b); });
}

void NumericFieldModel::setLeadingChar(const QString &c)
{
    Write([&] {
        // front() must not be called on an empty string, so an empty one stands for a space. Of a
        // longer string only the first character counts.
        model.SetLeadingChar(c.isEmpty() ? QLatin1Char(' ') : c.front());
        Apply(model.Refresh());
    });
}

void NumericFieldModel::setZeroDisplay(bool b)
{
    Write([&] { model.SetZeroDisplay(b); });
}

void NumericFieldModel::setPutAComma(bool b)
{
    Write([&] { Apply(model.SetPutAComma(b)); });
}

void NumericFieldModel::setValue(double v)
{
    Apply(model.SetValue(v));
}

void NumericFieldModel::componentComplete()
{
    Apply(model.Loaded());
}

void NumericFieldModel::type(const QString &characters, bool replacing)
{
    Edit([&] {
        for (const QChar c : characters) {
            Apply(model.Type(c, replacing));
            // Only the first character replaces the selected text. Were the flag kept, typing "12"
            // over a selection would end as "2".
            replacing = false;
        }
    });
}

void NumericFieldModel::backspace(bool replacing)
{
    Edit([&] { Apply(model.Backspace(replacing)); });
}

void NumericFieldModel::deleteKey(bool replacing)
{
    Edit([&] { Apply(model.Delete(replacing)); });
}

void NumericFieldModel::clear()
{
    Edit([&] { Apply(model.Clear()); });
}

void NumericFieldModel::paste()
{
    const QString clip = QGuiApplication::clipboard()->text();
    Edit([&] { Apply(clip.isEmpty() ? model.Clear() : model.PasteText(clip)); });
}

void NumericFieldModel::restore()
{
    Edit([&] { Apply(model.Restore()); });
}

void NumericFieldModel::takeText(const QString &edited)
{
    const QString shown = model.Text();
    // With "12" shown, "123" types just "3", while "132" or "12" itself is read as a whole. type()
    // brings its own Edit; wrapping it in another would emit valueModified twice.
    if (edited.size() > shown.size() && edited.startsWith(shown))
        type(edited.mid(shown.size()), false);
    else
        Edit([&] { Apply(model.PasteText(edited)); });
}
