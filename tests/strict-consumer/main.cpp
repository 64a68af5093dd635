// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include <NValEdit/NValEdit.h>
#include <NValEdit/NValModel.h>
#include <NValEdit/Translation.h>

#include <QApplication>

#include <cstdio>

// A class of the consumer's own with signals and slots, moc'ed beside the control's header.
class Total : public QObject {
    Q_OBJECT
public:
    double value = 0;
public Q_SLOTS:
    void take(double v)
    {
        value = v;
        Q_EMIT taken();
    }
Q_SIGNALS:
    void taken();
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    NValEdit::installTranslation();
    TNValEdit edit;
    Total total;
    QObject::connect(&edit, &TNValEdit::valueChanged, &total, &Total::take);
    edit.SetValue(42);
    std::printf("%g\n", total.value);
    return total.value == 42 ? 0 : 1;
}

#include "main.moc"
