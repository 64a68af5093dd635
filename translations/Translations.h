// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts are its own Japanese. The first of the desktop's UI languages that it has texts for decides
// its language: Japanese, or English; where none matches (the C locale too) the texts stay Japanese. Qt's own
// texts (dialog buttons, standard menus, the command line's headings) and the numeric edit's follow the same
// language.
class Translations {
public:
    explicit Translations(const QLocale &locale = QLocale::system());

    // "en" or "ja"; empty where no translation matched.
    QString Language() const;
    // Puts the translations on the running application object; each one the program makes needs them.
    void Install();

private:
    QTranslator FProgram;
    QTranslator FQt;
    QTranslator FControl;
};
