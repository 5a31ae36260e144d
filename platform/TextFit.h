// SPDX-License-Identifier: MIT
// TextFit: a number wider than the room it is shown in is drawn in a smaller size that fits.
#pragma once

#include <QFont>

class QString;

/// `font` itself when `text` is at most `room` logical pixels wide in it; otherwise the same font
/// in the largest smaller size in which it is: whole pixels for a font sized in pixels, tenths
/// less each step for one sized in points, never below 1. Digits are never to be hidden, so the
/// room stays fixed and the text shrinks. Texts with characters the font lacks are measured with
/// the fallback fonts that would draw them.
QFont FontToFit(const QFont &font, const QString &text, qreal room);

/// The first size to try, in quarter pixels, for a text `width` pixels wide at `pixelSize` that
/// must fit `room`: the size in proportion, rounded down. Hinting can round the advances of the
/// smaller size up a little, so a caller measures and steps down from here until it fits.
int QuarterPixelsInProportion(qreal pixelSize, qreal width, qreal room);
