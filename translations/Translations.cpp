// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <NValEdit/Translation.h>

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QLocale &locale)
{
    // There is a file for Japanese too, holding no texts, so that a Japanese desktop with English as its second
    // language stays Japanese.
    if (!FProgram.load(locale, QStringLiteral("quorvane"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return;
    // Without Qt's translations installed (qt6-translations-l10n) Qt's texts stay English.
    (void)FQt.load(QStringLiteral("qtbase_") + Language(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    (void)NValEdit::loadTranslation(FControl, locale);
}

QString Translations::Language() const
{
    return FProgram.language();
}

void Translations::Install()
{
    for (QTranslator *translator : {&FProgram, &FQt, &FControl}) {
        if (!translator->filePath().isEmpty())
            QCoreApplication::installTranslator(translator);
    }
}
