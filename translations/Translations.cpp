// SPDX-License-Identifier: MIT
// The language the windows speak: chosen from the environment at start-up, installed as Qt
// translators.
#include "Translations.h"

#include "CoreText.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool install(const QString &fileName, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder)
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().push_back(std::move(translator));
    return true;
}

std::optional<std::string> askQtFirst(const char *context, const char *source, const char *comment,
                                      int n)
{
    const QString text = QCoreApplication::translate(context, source, comment, n);
    QString untranslated = QString::fromUtf8(source);
    if (n >= 0)
        untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (text == untranslated)
        return std::nullopt;
    return text.toStdString();
}

} // namespace

QStringList SupportedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
}

QString UiLanguage(const QProcessEnvironment &environment)
{
    // The core reads the variables for the command-line tool; one reading serves both, so that
    // the window and the core's texts in it always speak the same language.
    std::map<std::string, std::string> values;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (environment.contains(QLatin1String(name)))
            values[name] = environment.value(QLatin1String(name)).toStdString();
    const std::string language = CoreLanguageFromEnvironment([&values](const char *name) {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    });
    const QString code = QString::fromStdString(language);
    return SupportedLanguages().contains(code) ? code : SupportedLanguages().front();
}

bool InstallTranslations(const QString &language)
{
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    // The core's texts (the schedule's words, its notices and messages) come from the core's own
    // catalogues in the same language; Qt is asked first, so that a translator the program
    // installs (a test's pseudo-language) reaches them too.
    SetCoreTranslator(askQtFirst);
    if (!SupportedLanguages().contains(language)) {
        SetCoreLanguage("en");
        return false;
    }
    SetCoreLanguage(language.toStdString());
    const QString resources = QStringLiteral(":/translations");
    // The window's own texts; English needs its file for the plural forms only.
    if (!install(QStringLiteral("ratemesh_") + language, resources))
        return false;
    // Qt's own, from Debian's Qt translations; English is Qt's source language.
    if (language != QLatin1String("en"))
        install(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}
