// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRadioButton>

// A radio button grouped with the other RadioButtons of its parent. Checking one unchecks the others, while
// unchecking touches no other; only a checked button is a Tab stop; the arrow keys move the selection within
// the group. Qt's auto-exclusive buttons instead refuse to uncheck the last checked one and put every button
// of the group in the Tab chain.
class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    RadioButton(const QString &text, QWidget *parent);

protected:
    // A click or Space checks the button, never unchecks it.
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Toggled(bool checked);
    QList<RadioButton *> Group() const;
};
