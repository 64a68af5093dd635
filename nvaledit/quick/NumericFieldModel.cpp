// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NumericFieldModel.h"

#include <QClipboard>
#include <QGuiApplication>

NumericFieldModel::NumericFieldModel(QObject *parent)
    : QObject(parent)
{
    model.SetDisplayListener([this] { Displayed(); });
}

void NumericFieldModel::Displayed()
{
    if (model.Text() != shownText) {
        shownText = model.Text();
        emit textChanged();
    }
    if (model.Value() != notifiedValue) {
        notifiedValue = model.Value();
        emit valueChanged();
    }
}

// Not in design mode, so a result carries no notices or conflicts.
void NumericFieldModel::Apply(const NValResult &result)
{
    if (result.refused)
        emit refused();
}

void NumericFieldModel::setDelAllClear(bool b)
{
    model.SetDelAllClear(b);
    emit settingsChanged();
}

void NumericFieldModel::setLeadingChar(const QString &c)
{
    model.SetLeadingChar(c.isEmpty() ? QLatin1Char(' ') : c.front());
    Apply(model.Refresh());
    emit settingsChanged();
}

void NumericFieldModel::setZeroDisplay(bool b)
{
    model.SetZeroDisplay(b);
    emit settingsChanged();
}

void NumericFieldModel::type(const QString &characters, bool replacing)
{
    for (const QChar c : characters) {
        Apply(model.Type(c, replacing));
        replacing = false;
    }
}

void NumericFieldModel::paste()
{
    const QString clip = QGuiApplication::clipboard()->text();
    Apply(clip.isEmpty() ? model.Clear() : model.PasteText(clip));
}
