// SPDX-License-Identifier: MIT
// Where the program finds what is compiled into it: the help pages and the icon.
#include "Resources.h"

#include "CoreText.h"

#include <QFile>

QStringList RatemeshResources::helpLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
}

QString RatemeshResources::helpRoot()
{
    return helpRootFor(QString::fromStdString(CoreLanguage()));
}

QString RatemeshResources::helpRootFor(const QString &language)
{
    const QString code = QString::fromStdString(CoreLanguageOf(language.toStdString()));
    const QString folder = QStringLiteral(":/help-") + code;
    if (code != QLatin1String("en") && helpLanguages().contains(code)
        && QFile::exists(folder + QStringLiteral("/index.html")))
        return folder;
    return QStringLiteral(":/help");
}

bool RatemeshResources::helpAvailable()
{
    return QFile::exists(helpRoot() + QStringLiteral("/index.html"));
}
