// SPDX-License-Identifier: MIT
// TBevelPanel: a white panel with a lowered outer and a raised inner bevel.
#pragma once

#include <QFrame>
#include <QPainter>
#include <qdrawutil.h>

/// The white panel of the about box and the disclaimer notice: one pixel of lowered outer bevel
/// around one pixel of raised inner bevel, as the classic panels of those windows had.
class TBevelPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        qDrawShadePanel(&p, rect(), palette(), true, 1);
        qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};
