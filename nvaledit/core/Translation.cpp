// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEdit/Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE needs; calling it also makes the linker take the embedded files out
// of the static library.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(nvaledit_translations);
}

bool NValEdit::loadTranslation(QTranslator &translator, const QLocale &locale)
{
    initTranslationResources();
    // There is a Japanese file too, holding no texts, so that Japanese first and English second stays Japanese.
    return translator.load(locale, QStringLiteral("nvaledit"), QStringLiteral("_"), QStringLiteral(":/NValEdit/i18n"));
}

QTranslator *NValEdit::installTranslation(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!QCoreApplication::instance() || !loadTranslation(*translator, locale))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}
