// SPDX-License-Identifier: MIT
// Where the program finds what is compiled into it: the help pages and the icon.
#pragma once

#include <QString>
#include <QStringList>

namespace RatemeshResources {

// The folder of the help pages in `language` ("de", "fr"; a locale name will do), or of the
// English pages where the program has none in that language; "index.html" in it is the
// contents page. Every language has the same pages under the same file names.
QString helpRootFor(const QString &language);

// The folder of the help pages in the language the program speaks: the language chosen for
// the core's texts (SetCoreLanguage), which the program sets at its start with the windows'.
QString helpRoot();

// The program's scalable icon (shown wherever Qt's SVG image plugin is installed).
inline QString iconPath()
{
    return QStringLiteral(":/icons/ratemesh32.svg");
}

// The languages the help is written in: "en", "de", "fr".
QStringList helpLanguages();

// True when the help pages are linked into this program.
bool helpAvailable();

} // namespace RatemeshResources
