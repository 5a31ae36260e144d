// SPDX-License-Identifier: MIT
// ArialFont: the font every window and the printed chart draw their texts in.
#include "ArialFont.h"

QFont ArialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
