// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

class QTranslator;

/// The control's texts (its context menu and its messages, context TNValEdit) are its own Japanese; they come in
/// English where English comes before Japanese among `locale`'s UI languages. Where neither matches they stay.
namespace NValEdit {

/// The one call for a host program, after its application object is made: installs the translation for `locale`
/// on the running application, which owns it. Returns it (delete it to take the texts back), or nullptr where no
/// language matched.
QTranslator *installTranslation(const QLocale &locale = QLocale());

/// Loads the translation for `locale` into `translator`, for a host that installs its translators itself. Returns
/// whether a language matched.
bool loadTranslation(QTranslator &translator, const QLocale &locale = QLocale());

} // namespace NValEdit
