// SPDX-License-Identifier: MIT
// The language the windows speak: chosen from the environment at start-up, installed as Qt
// translators.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// The language part of a locale name: "de" of "de_DE.UTF-8@euro"; empty for "C" and "POSIX".
QString languageOf(const QString &locale)
{
    QString language = locale.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0);
    language = language.section(u'-', 0, 0).toLower();
    if (language == QLatin1String("c") || language == QLatin1String("posix"))
        return {};
    return language;
}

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

} // namespace

QStringList SupportedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
}

QString UiLanguage(const QProcessEnvironment &environment)
{
    const QStringList supported = SupportedLanguages();
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    const QString localeLanguage = languageOf(locale);
    if (!localeLanguage.isEmpty()) {
        const QStringList wanted
            = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
        for (const QString &entry : wanted)
            if (const QString language = languageOf(entry); supported.contains(language))
                return language;
        if (supported.contains(localeLanguage))
            return localeLanguage;
    }
    return supported.front();
}

bool InstallTranslations(const QString &language)
{
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    if (!SupportedLanguages().contains(language))
        return false;
    const QString resources = QStringLiteral(":/translations");
    // The window's own texts; English needs its file for the plural forms only.
    if (!install(QStringLiteral("ratemesh_") + language, resources))
        return false;
    // The texts core writes, where that catalogue is built in.
    install(QStringLiteral("ratemesh_core_") + language, resources);
    // Qt's own, from Debian's Qt translations; English is Qt's source language.
    if (language != QLatin1String("en"))
        install(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}
