// SPDX-License-Identifier: MIT
// TQRPreview: the scrolling control that shows one stored report page at a zoom.
#include "QRPreview.h"

#include "QuickReport.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

TQRPreview::TQRPreview(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_pages(&QRPrinter())
{
    // The preview window pages and scrolls with the keys itself; the control takes no focus
    // so that every key reaches the window.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    viewport()->setAutoFillBackground(false);
}

void TQRPreview::setPages(const TQRPrinter *pages)
{
    m_pages = pages;
    applyFit();
    updateScrollBars();
    viewport()->update();
}

QSizeF TQRPreview::pageSize() const
{
    if (!m_pages || m_pages->pageCount() == 0)
        return {};
    const int number = std::clamp(m_pageNumber, 1, m_pages->pageCount());
    return m_pages->page(number).size;
}

QSize TQRPreview::zoomedPageSize() const
{
    const QSizeF size = pageSize() * (m_zoom / 100.0);
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

void TQRPreview::setPageNumber(int number)
{
    if (!m_pages || number < 1 || number > m_pages->pageCount() || number == m_pageNumber)
        return;
    m_pageNumber = number;
    applyFit();
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TQRPreview::setZoom(int percent)
{
    m_fit = Fit::None;
    m_zoom = std::max(1, percent);
    updateScrollBars();
    viewport()->update();
}

void TQRPreview::ZoomToFit()
{
    m_fit = Fit::WholePage;
    applyFit();
    updateScrollBars();
    viewport()->update();
}

void TQRPreview::ZoomToWidth()
{
    m_fit = Fit::PageWidth;
    applyFit();
    updateScrollBars();
    viewport()->update();
}

void TQRPreview::applyFit()
{
    const QSizeF page = pageSize();
    if (m_fit == Fit::None || page.isEmpty())
        return;
    // The room without scroll bars; a fitted whole page never needs them.
    const QSize room = maximumViewportSize() - QSize(2 * DeskMargin, 2 * DeskMargin);
    const auto percentFor = [](double available, double extent) {
        return std::max(1, int(std::floor(100.0 * std::max(0.0, available) / extent)));
    };
    if (m_fit == Fit::WholePage) {
        m_zoom = std::min(percentFor(room.width(), page.width()),
                          percentFor(room.height(), page.height()));
        return;
    }
    m_zoom = percentFor(room.width(), page.width());
    // A page taller than the control brings the vertical bar, which takes its share of the width.
    if (page.height() * m_zoom / 100.0 > room.height()) {
        const int bar = verticalScrollBar()->sizeHint().width();
        m_zoom = percentFor(room.width() - bar, page.width());
    }
}

void TQRPreview::updateScrollBars()
{
    // The viewport the bars will leave once they have come or gone: the current one may still
    // be cut by a bar that the new zoom no longer needs.
    const QSize content = zoomedPageSize() + QSize(2 * DeskMargin, 2 * DeskMargin);
    const QSize room = maximumViewportSize();
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    const int barWidth = v->sizeHint().width();
    const int barHeight = h->sizeHint().height();
    bool needH = content.width() > room.width();
    bool needV = content.height() > room.height();
    if (needH && !needV)
        needV = content.height() > room.height() - barHeight;
    if (needV && !needH)
        needH = content.width() > room.width() - barWidth;
    const QSize view(room.width() - (needV ? barWidth : 0),
                     room.height() - (needH ? barHeight : 0));
    h->setRange(0, std::max(0, content.width() - view.width()));
    h->setPageStep(view.width());
    v->setRange(0, std::max(0, content.height() - view.height()));
    v->setPageStep(view.height());
}

int TQRPreview::HorzScrollBarPosition() const
{
    return horizontalScrollBar()->value();
}

void TQRPreview::setHorzScrollBarPosition(int position)
{
    horizontalScrollBar()->setValue(position);
}

int TQRPreview::VertScrollBarPosition() const
{
    return verticalScrollBar()->value();
}

void TQRPreview::setVertScrollBarPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

QSize TQRPreview::sizeHint() const
{
    return QSize(400, 300);
}

void TQRPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    applyFit();
    updateScrollBars();
}

void TQRPreview::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void TQRPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    if (!m_pages || m_pages->pageCount() == 0)
        return;

    const QSize zoomed = zoomedPageSize();
    const QSize content = zoomed + QSize(2 * DeskMargin, 2 * DeskMargin);
    const QSize view = viewport()->size();
    // A page narrower or lower than the control sits in its middle.
    const int x = content.width() < view.width() ? (view.width() - zoomed.width()) / 2
                                                 : DeskMargin - horizontalScrollBar()->value();
    const int y = content.height() < view.height() ? (view.height() - zoomed.height()) / 2
                                                   : DeskMargin - verticalScrollBar()->value();
    const QRect paper(QPoint(x, y), zoomed);
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.setClipRect(paper);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(x, y);
    painter.scale(m_zoom / 100.0, m_zoom / 100.0);
    PaintReportPage(painter, m_pages->page(std::clamp(m_pageNumber, 1, m_pages->pageCount())));
}
