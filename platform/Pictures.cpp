// SPDX-License-Identifier: MIT
// The program's button pictures, drawn as vectors so that they stay crisp at any screen scale.
#include "Pictures.h"

#include "ArialFont.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Disabled pictures keep their shapes but lose their colours, as flat toolbars draw them.
QColor tone(const QColor &c, bool enabled)
{
    if (enabled)
        return c;
    const int g = qGray(c.rgb());
    const int v = 128 + g / 3;
    return QColor(v, v, v, c.alpha());
}

// Each picture is drawn in a 20 x 20 design square that the painter scales to the target.
void drawPrintPreview(QPainter &p, bool en)
{
    p.setPen(QPen(tone(QColor(60, 60, 60), en), 1.0));
    p.setBrush(tone(Qt::white, en));
    p.drawRect(QRectF(2.5, 1.5, 11, 14));
    p.setPen(QPen(tone(QColor(40, 80, 160), en), 1.0));
    for (double y = 4.5; y < 13; y += 2.5)
        p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    // The magnifying glass.
    p.setPen(QPen(tone(QColor(30, 30, 30), en), 1.6));
    p.setBrush(tone(QColor(190, 225, 255, 200), en));
    p.drawEllipse(QPointF(12.5, 11.5), 4.0, 4.0);
    p.setPen(QPen(tone(QColor(120, 70, 20), en), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 14.5), QPointF(18.5, 17.5));
}

void drawDisclaimer(QPainter &p, bool en)
{
    QPainterPath tri;
    tri.moveTo(10, 1.5);
    tri.lineTo(19, 17.5);
    tri.lineTo(1, 17.5);
    tri.closeSubpath();
    p.setPen(QPen(tone(QColor(120, 80, 0), en), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tone(QColor(255, 210, 40), en));
    p.drawPath(tri);
    p.setPen(QPen(tone(Qt::black, en), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 6.5), QPointF(10, 11.5));
    p.drawPoint(QPointF(10, 14.8));
}

void drawHelp(QPainter &p, bool en)
{
    p.setPen(QPen(tone(QColor(20, 50, 130), en), 1.0));
    p.setBrush(tone(QColor(40, 100, 210), en));
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    p.setFont(ArialFont(14, true));
    p.setPen(tone(Qt::white, en));
    p.drawText(QRectF(0, 0.5, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

void drawExit(QPainter &p, bool en)
{
    // Door frame and the open door.
    p.setPen(QPen(tone(QColor(70, 40, 10), en), 1.0));
    p.setBrush(tone(QColor(240, 235, 220), en));
    p.drawRect(QRectF(2.5, 1.5, 10, 17));
    QPainterPath door;
    door.moveTo(2.5, 1.5);
    door.lineTo(8.5, 3.5);
    door.lineTo(8.5, 19.5);
    door.lineTo(2.5, 18.5);
    door.closeSubpath();
    p.setBrush(tone(QColor(170, 100, 40), en));
    p.drawPath(door);
    // The arrow out of the doorway.
    p.setPen(QPen(tone(QColor(200, 20, 20), en), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(10.5, 10), QPointF(18, 10));
    p.drawLine(QPointF(15, 7), QPointF(18, 10));
    p.drawLine(QPointF(15, 13), QPointF(18, 10));
}

void drawAgree(QPainter &p, bool en)
{
    QPainterPath tick;
    tick.moveTo(2.5, 10.5);
    tick.lineTo(7.5, 15.5);
    tick.lineTo(17.5, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tone(QColor(0, 90, 0), en), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(tone(QColor(40, 190, 40), en), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(Picture picture)
        : m_picture(picture)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 20.0, rect.height() / 20.0);
        const bool en = mode != QIcon::Disabled;
        switch (m_picture) {
        case Picture::PrintPreview:
            drawPrintPreview(*painter, en);
            break;
        case Picture::Disclaimer:
            drawDisclaimer(*painter, en);
            break;
        case Picture::Help:
            drawHelp(*painter, en);
            break;
        case Picture::Exit:
            drawExit(*painter, en);
            break;
        case Picture::Agree:
            drawAgree(*painter, en);
            break;
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // Qt hands over the size in device pixels already multiplied by the scale.
        QPixmap pm(size);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), (QSizeF(size) / scale).toSize()), mode, state);
        return pm;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new PictureEngine(m_picture); }

    QString key() const override { return QStringLiteral("RatemeshPicture"); }

private:
    Picture m_picture;
};

} // namespace

QIcon PictureIcon(Picture picture)
{
    return QIcon(new PictureEngine(picture));
}

QSize PictureSize(Picture picture)
{
    switch (picture) {
    case Picture::PrintPreview:
    case Picture::Disclaimer:
        return {20, 20};
    case Picture::Help:
        return {16, 16};
    case Picture::Exit:
        return {17, 17};
    case Picture::Agree:
        return {18, 18};
    }
    return {16, 16};
}
