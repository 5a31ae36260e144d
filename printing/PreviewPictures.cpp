// SPDX-License-Identifier: MIT
// The pictures of the print preview window's buttons, drawn as vectors.
#include "PreviewPictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QColor tone(QColor color, bool enabled)
{
    if (enabled)
        return color;
    const int grey = qGray(color.rgb());
    return QColor(160 + grey / 4, 160 + grey / 4, 160 + grey / 4);
}

// Every picture is drawn on its design grid; the painter is scaled to the requested size.
void draw(QPainter &p, PreviewPicture picture, bool enabled)
{
    const QColor ink = tone(QColor(0, 0, 0), enabled);
    const QColor paper = enabled ? QColor(255, 255, 255) : QColor(236, 236, 236);
    const QColor navy = tone(QColor(0, 0, 128), enabled);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case PreviewPicture::PreviousPage:
    case PreviewPicture::NextPage: {
        // 15 x 12
        QPainterPath path;
        if (picture == PreviewPicture::PreviousPage) {
            path.moveTo(3, 6);
            path.lineTo(11, 1);
            path.lineTo(11, 11);
        } else {
            path.moveTo(12, 6);
            path.lineTo(4, 1);
            path.lineTo(4, 11);
        }
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(navy);
        p.drawPath(path);
        break;
    }
    case PreviewPicture::WholePage:
    case PreviewPicture::PageWidth: {
        // 16 x 17: a frame standing for the window, the page fitted inside it
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, 15, 16));
        p.setBrush(paper);
        const QRectF page = picture == PreviewPicture::WholePage ? QRectF(5.5, 4.5, 5, 8)
                                                                 : QRectF(2.5, 2.5, 11, 14);
        p.drawRect(page);
        p.setPen(QPen(navy, 1));
        for (double y = page.top() + 2; y < page.bottom() - 1; y += 2)
            p.drawLine(QPointF(page.left() + 1.5, y), QPointF(page.right() - 1.5, y));
        break;
    }
    case PreviewPicture::ActualSize: {
        // 16 x 17: a page with a folded corner
        QPainterPath sheet;
        sheet.moveTo(1.5, 0.5);
        sheet.lineTo(10.5, 0.5);
        sheet.lineTo(14.5, 4.5);
        sheet.lineTo(14.5, 16.5);
        sheet.lineTo(1.5, 16.5);
        sheet.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawPath(sheet);
        p.drawPolyline(QPolygonF({QPointF(10.5, 0.5), QPointF(10.5, 4.5), QPointF(14.5, 4.5)}));
        p.setPen(QPen(navy, 1));
        for (int y = 7; y <= 14; y += 2)
            p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
        break;
    }
    case PreviewPicture::Print: {
        // 20 x 20: the sheet behind, the printer body, the printed sheet in front
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(5.5, 1.5, 9, 6));
        p.setBrush(tone(QColor(192, 192, 192), enabled));
        p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
        p.setBrush(tone(QColor(0, 160, 0), enabled));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(14.5, 9.0, 2, 2));
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 12.5, 11, 6));
        p.setPen(QPen(navy, 1));
        p.drawLine(QPointF(6.5, 15), QPointF(13.5, 15));
        p.drawLine(QPointF(6.5, 17), QPointF(11.5, 17));
        break;
    }
    case PreviewPicture::Close: {
        // 17 x 17
        p.setPen(QPen(tone(QColor(200, 0, 0), enabled), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(14, 14));
        p.drawLine(QPointF(14, 3), QPointF(3, 14));
        break;
    }
    }
}

class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(PreviewPicture picture)
        : m_picture(picture)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QSize design = PreviewPictureSize(m_picture);
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(double(rect.width()) / design.width(),
                       double(rect.height()) / design.height());
        draw(*painter, m_picture, mode != QIcon::Disabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new PictureEngine(m_picture); }

private:
    PreviewPicture m_picture;
};

} // namespace

QIcon PreviewPictureIcon(PreviewPicture picture)
{
    return QIcon(new PictureEngine(picture));
}

QSize PreviewPictureSize(PreviewPicture picture)
{
    switch (picture) {
    case PreviewPicture::PreviousPage:
    case PreviewPicture::NextPage:
        return QSize(15, 12);
    case PreviewPicture::WholePage:
    case PreviewPicture::ActualSize:
    case PreviewPicture::PageWidth:
        return QSize(16, 17);
    case PreviewPicture::Print:
        return QSize(20, 20);
    case PreviewPicture::Close:
        return QSize(17, 17);
    }
    return QSize(16, 16);
}
