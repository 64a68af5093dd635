// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RadioButton.h"

#include <QKeyEvent>

// Keeps a set of sibling buttons consistent through the toggled signal: a click, an arrow key or
// setChecked ends in Toggled, which unchecks the siblings and adjusts the Tab stop. Qt's own
// exclusivity is off, so all of them can be unchecked.
RadioButton::RadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    setAutoExclusive(false);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, &RadioButton::Toggled);
}

void RadioButton::nextCheckState()
{
    setChecked(true);
}

void RadioButton::Toggled(bool checked)
{
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (!checked)
        return;
    // Unchecking a sibling runs its Toggled with false, which returns above, so the calls do not
    // bounce back.
    for (RadioButton *other : Group()) {
        if (other != this)
            other->setChecked(false);
    }
}

void RadioButton::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Like a dialog's group, the selection wraps around at either end.
    const QList<RadioButton *> group = Group();
    const qsizetype count = group.size();
    // Adding count keeps the index from going negative: Up on the first of three gives (0 - 1 + 3)
    // % 3 = 2.
    RadioButton *next = group[(group.indexOf(this) + step + count) % count];
    next->setFocus(Qt::OtherFocusReason);
    next->click();
}

QList<RadioButton *> RadioButton::Group() const
{
    return parentWidget()->findChildren<RadioButton *>(QString(), Qt::FindDirectChildrenOnly);
}
