// SPDX-License-Identifier: MIT
// TextFit: a number wider than the room it is shown in is drawn in a smaller size that fits.
#include "TextFit.h"

#include <cmath>

#include <QFontMetricsF>
#include <QString>

QFont FontToFit(const QFont &font, const QString &text, qreal room)
{
    const auto widthIn = [&](const QFont &f) { return QFontMetricsF(f).horizontalAdvance(text); };
    QFont fitted = font;
    while (widthIn(fitted) > room) {
        QFont smaller = fitted;
        if (smaller.pixelSize() > 1)
            smaller.setPixelSize(smaller.pixelSize() - 1);
        else if (smaller.pixelSize() < 0 && smaller.pointSizeF() > 1)
            smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
        else
            break;
        fitted = smaller;
    }
    return fitted;
}

int QuarterPixelsInProportion(qreal pixelSize, qreal width, qreal room)
{
    if (width <= 0)
        return int(std::floor(4 * pixelSize));
    return int(std::floor(4 * pixelSize * room / width));
}
