// SPDX-License-Identifier: MIT
// ArialFont: the font every window and the printed chart draw their texts in.
#pragma once

#include <QFont>

/// Arial at `pixels` logical pixels. Where Arial itself is not installed the font matcher takes
/// a sans serif in its place (Liberation Sans, which has Arial's metrics, on Debian).
QFont ArialFont(int pixels, bool bold = false);
