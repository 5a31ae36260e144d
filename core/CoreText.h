// SPDX-License-Identifier: MIT
// The words the core and the command-line tool show to people, in the reader's language.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Every text that the core writes for people (the schedule's headings, words, notices and
// summary captions, the messages that reach the user) and every message of ratemesh-table goes
// through CoreText. Texts for files and scripts (tsv and csv headings, option names, the loan
// file's keys) never do: they stay English whatever the language.
//
// Marking. lupdate finds the texts when it is run with
//     -tr-function-alias translate+=CoreText,QT_TRANSLATE_NOOP+=CORE_TEXT_NOOP
// (scripts/update-translations does that), so each call spells its context and its English text
// as string literals: CoreText("ScheduleText", "Loan Schedule"). The contexts are the module's
// name ("ScheduleText", "ChangeText", "CostText", "LoanTerms", ...) and "Tool" for the
// command-line tool. A count that decides the words is the fourth argument, with "%n" in the
// text where the plain number goes: CoreText("ScheduleText", "%n year(s)", nullptr, years).
// Where the count must be grouped ("1,151 payments"), the text has "%1" instead and the
// caller fills in the grouped number; the count still picks the plural form.
//
// The catalogues. translations/ratemesh_core_{de,fr,en}.ts are built into the core (the build
// turns them into a table of C++ strings: nothing is read at run time, and no Qt is needed to
// build or run). The English catalogue holds only the plural forms of the English texts.
//
// The language. The core speaks English until a program chooses: the tool calls
// SetCoreLanguage(CoreLanguageFromEnvironment()) at its start, and a Qt program calls
// SetCoreLanguage with the language it chose for its own texts (QLocale::name() of it will do:
// "de_DE" is "de"; the program's help pages follow the same choice). A Qt program may also let Qt answer first, for instance to show the core's
// texts in a pseudo-language of its own or from .qm files it loads:
//
//     SetCoreTranslator([](const char *context, const char *source, const char *comment,
//                          int n) -> std::optional<std::string> {
//         const QString text = QCoreApplication::translate(context, source, comment, n);
//         QString untranslated = QString::fromUtf8(source);
//         if (n >= 0)
//             untranslated.replace(QLatin1String("%n"), QString::number(n));
//         if (text == untranslated)
//             return std::nullopt; // not translated there: the built-in catalogue answers
//         return text.toStdString();
//     });
//
// Such a translator sees every text before the built-in catalogues do; where it returns
// nothing, the catalogue of the language set by SetCoreLanguage answers, then the English
// plural forms, then the English text itself. Qt replaces "%n" itself; "%1" ... "%9" are filled
// by the core after either. Choose the language and the translator before the first text is
// asked for, from the main thread: neither is guarded against change while other threads read
// texts. A view that keeps texts (a window's headings) asks again after a change of language.

/// Marks `text` for lupdate where it stands in a table and is translated later with
/// CoreText(context, text): the macro itself is just the text.
#define CORE_TEXT_NOOP(context, text) text

/// The text `source` of `context` in the chosen language; with `n` of 0 or more, the plural
/// form for `n`, with "%n" replaced by the number. `comment` tells apart two equal English texts
/// that translate differently ("Rate" a column, "Rate" a summary caption); nullptr or "" where
/// there is none. The English `source` where no catalogue translates it.
std::string CoreText(const char *context, const char *source, const char *comment = nullptr,
                     int n = -1);

/// `text` with every "%1" ... "%9" replaced by the argument of that number (one pass: a filled
/// argument is never searched again). A "%" followed by anything else stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string> args);

/// While one lives, CoreText answers in English on this thread: the texts of files and of the
/// clipboard's plain cells (ScheduleTextKind::Plain, the tool's tsv and csv) are made under one,
/// so that they read the same whatever the reader's language. Scopes nest.
class EnglishCoreText
{
public:
    /// English from here on where `active`; a scope that is not active changes nothing.
    explicit EnglishCoreText(bool active = true);
    ~EnglishCoreText();
    EnglishCoreText(const EnglishCoreText &) = delete;
    EnglishCoreText &operator=(const EnglishCoreText &) = delete;

private:
    bool m_active;
};

/// A translator installed by a program, asked before the built-in catalogues: the text, or
/// nothing where it has no translation of it.
using CoreTranslator = std::function<std::optional<std::string>(
    const char *context, const char *source, const char *comment, int n)>;
/// Installs `translator` (an empty function removes it).
void SetCoreTranslator(CoreTranslator translator);

/// The built-in catalogue to use: "de", "fr" or "en"; a locale name is read as its language
/// ("de_AT.UTF-8" is "de"). Returns false, and speaks English, for a language without a
/// catalogue.
bool SetCoreLanguage(std::string_view language);
/// The language of the built-in catalogue in use: "en", "de" or "fr".
std::string CoreLanguage();

/// The language of a locale name or a LANGUAGE entry: "de_DE.UTF-8@euro" and "de" are "de",
/// "C" and "POSIX" (with or without a code set) are "en"; empty where the name reads as none.
std::string CoreLanguageOf(std::string_view localeName);

/// The language the environment asks for, as gettext reads it: the first entry of LANGUAGE (a
/// list, "fr:de") that has a catalogue, then the first set of LC_ALL, LC_MESSAGES and LANG;
/// English where none has a catalogue. LANGUAGE is passed over where that locale is "C" (also
/// where none of the three is set) or "POSIX", as gettext does, so that `LC_ALL=C program`
/// gives the English a script expects ("C.UTF-8" says nothing about the language: LANGUAGE
/// counts there).
std::string CoreLanguageFromEnvironment(
    const std::function<const char *(const char *name)> &getenv = nullptr);
