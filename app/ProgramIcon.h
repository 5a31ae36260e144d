// SPDX-License-Identifier: MIT
// ProgramIcon: the icon every window of the program shows.
#pragma once

#include <QIcon>

/// The program's icon: the desktop theme's "ratemesh32" where the theme has one that can be
/// drawn (the installed package puts it into the hicolor theme), otherwise the icon compiled
/// into the program, drawn from its SVG at the usual icon sizes.
QIcon ProgramIcon();

/// The icon compiled into the program, whatever the theme says.
QIcon BuiltInProgramIcon();
