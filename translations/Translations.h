// SPDX-License-Identifier: MIT
// The language the windows speak: chosen from the environment at start-up, installed as Qt
// translators.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// The languages the program speaks, English (the source of every text) first.
QStringList SupportedLanguages();

/// The language of the user interface, as a two-letter code from SupportedLanguages(), read the
/// way gettext programs on the desktop read it (the core's CoreLanguageFromEnvironment): the
/// first language of the list in LANGUAGE ("fr:de") that the program speaks, then the language
/// of the first of LC_ALL, LC_MESSAGES and LANG that is set; English where none names a language
/// the program speaks. LANGUAGE is passed over where that locale is "C" or "POSIX". The number
/// format does not follow this choice: it stays with LC_NUMERIC and LC_MONETARY.
QString UiLanguage(const QProcessEnvironment &environment
                   = QProcessEnvironment::systemEnvironment());

/// Installs on the running application the translators for `language` (a code from
/// SupportedLanguages()): Qt's own texts (standard dialogs, the print dialog) from Qt's
/// translations folder, and the window's texts; the core speaks the same language (its own
/// catalogues, with Qt's translators asked first). Replaces the translators an earlier call
/// installed. Returns false, leaving English, for a language the program does not speak or
/// whose window translation is missing.
bool InstallTranslations(const QString &language);
