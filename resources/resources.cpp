// SPDX-License-Identifier: MIT
// Where the program finds what is compiled into it: the help pages and the icon.
#include "Resources.h"

#include <QFile>

bool RatemeshResources::helpAvailable()
{
    return QFile::exists(helpRoot() + QStringLiteral("/index.html"));
}
