// SPDX-License-Identifier: MIT
// Where the program finds what is compiled into it: the help pages and the icon.
#pragma once

#include <QString>

namespace RatemeshResources {

// The folder of the help pages; "index.html" in it is the contents page.
inline QString helpRoot()
{
    return QStringLiteral(":/help");
}

// The program's scalable icon (shown wherever Qt's SVG image plugin is installed).
inline QString iconPath()
{
    return QStringLiteral(":/icons/ratemesh32.svg");
}

// True when the help pages are linked into this program.
bool helpAvailable();

} // namespace RatemeshResources
