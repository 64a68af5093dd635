// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Opens the calculator window with whatever fonts this process sees and checks that every caption is drawn
// whole: its text's bounding rectangle lies inside its control and inside the window and meets no other control.
// Prints the Japanese font families it saw, the language it chose from the desktop's as the program does, one
// line per fault, and exits with 1 when there was one. CaptionTest runs it under one font, one scale factor and
// one language at a time.
#include "Caption.h"
#include "QuorvaneMain.h"
#include "RadioButton.h"
#include "TimePicker.h"
#include "Translations.h"
#include <NValEdit/NValEdit.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

namespace {

QString Caption(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return qobject_cast<const QAbstractButton *>(control)->text();
}

QString Describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations translations;
    translations.Install();
    QTextStream out(stdout);
    out << "japanese: " << QFontDatabase::families(QFontDatabase::Japanese).join(QLatin1Char(';')) << '\n';
    out << "language: " << translations.Language() << '\n';

    const QTemporaryDir folder;
    TfrmMain window(folder.filePath(QStringLiteral("Quorvane.ini")));
    window.show();
    QApplication::processEvents();

    const std::vector<QWidget *> controls = {window.Label5,   window.Label6,   window.Label7,     window.Label8,
                                             window.Label1,   window.cmdCalc,  window.dtpRecTime, window.Panel1,
                                             window.rabMem,   window.rabRateV, window.rabRateA,   window.rabRecTime,
                                             window.nvaRateV, window.nvaRateA, window.nvaMem,     window.lblPackaging};
    const std::vector<QWidget *> captioned = {window.Label5,   window.Label6,     window.Label7,      window.Label8,
                                              window.Label1,   window.cmdCalc,    window.rabMem,      window.rabRateV,
                                              window.rabRateA, window.rabRecTime, window.lblPackaging};
    const auto inWindow = [&window](const QWidget *w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };

    int faults = 0;
    const auto fault = [&](const QWidget *control, const QString &what) {
        out << "fault: " << Caption(control) << ' ' << what << '\n';
        ++faults;
    };
    for (QWidget *control : captioned) {
        const QRect text = CaptionRect(control);
        const QRect textInWindow = text.translated(control->mapTo(&window, QPoint()));
        if (!control->rect().contains(text))
            fault(control,
                  QStringLiteral("text %1 outside its control %2").arg(Describe(text), Describe(control->rect())));
        if (!window.rect().contains(textInWindow))
            fault(control,
                  QStringLiteral("text %1 outside the window %2").arg(Describe(textInWindow), Describe(window.rect())));
        for (QWidget *other : controls) {
            if (other != control && !other->isAncestorOf(control) && inWindow(other).intersects(textInWindow))
                fault(control, QStringLiteral("text %1 runs under %2 %3")
                                   .arg(Describe(textInWindow), QString::fromLatin1(other->metaObject()->className()),
                                        Describe(inWindow(other))));
        }
    }
    out << "captions: " << captioned.size() << " checked, " << faults << " faults\n";
    return faults == 0 ? 0 : 1;
}
