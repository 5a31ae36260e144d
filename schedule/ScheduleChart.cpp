// SPDX-License-Identifier: MIT
// ScheduleChart: the schedule window's chart of the balance and of each year's payments.
#include "ScheduleChart.h"

#include "ScheduleChartPainter.h"
#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

ScheduleChart::ScheduleChart(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chart of the schedule"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScheduleChart::setDocument(std::shared_ptr<const ScheduleDocument> document)
{
    m_document = std::move(document);
    if (m_document && m_highlight >= int(m_document->Years.size()))
        m_highlight = -1;
    setAccessibleDescription(
        m_document ? QString::fromStdString(ScheduleChartDescription(*m_document)) : QString());
    update();
}

void ScheduleChart::setHighlightedYear(int year)
{
    if (!m_document || year < -1 || year >= int(m_document->Years.size()))
        year = -1;
    if (year == m_highlight)
        return;
    m_highlight = year;
    setToolTip(yearText());
    update();
    emit highlightChanged(year);
}

QString ScheduleChart::yearText() const
{
    return m_document ? QString::fromStdString(ScheduleYearText(*m_document, m_highlight))
                      : QString();
}

int ScheduleChart::yearAt(const QPoint &point) const
{
    if (!m_document)
        return -1;
    const ScheduleChartLayout layout(QRectF(rect()).adjusted(4, 4, -4, -4), font(), *m_document);
    if (point.y() < layout.balancePlot.top() || point.y() > layout.barsPlot.bottom())
        return -1;
    return layout.yearAt(point.x());
}

QSize ScheduleChart::sizeHint() const
{
    return {360, 300};
}

QSize ScheduleChart::minimumSizeHint() const
{
    return {240, 200};
}

void ScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_document)
        PaintScheduleChart(p, QRectF(rect()).adjusted(4, 4, -4, -4), *m_document, font(),
                           m_highlight);
    // The focus shows as a frame in the highlight colour, the chart itself stays as printed.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ScheduleChart::mouseMoveEvent(QMouseEvent *event)
{
    setHighlightedYear(yearAt(event->position().toPoint()));
    if (m_highlight >= 0)
        QToolTip::showText(event->globalPosition().toPoint(), yearText(), this);
    else
        QToolTip::hideText();
}

void ScheduleChart::leaveEvent(QEvent *event)
{
    if (!hasFocus())
        setHighlightedYear(-1);
    QWidget::leaveEvent(event);
}

void ScheduleChart::keyPressEvent(QKeyEvent *event)
{
    if (!m_document || m_document->Years.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = int(m_document->Years.size()) - 1;
    int year = m_highlight;
    switch (event->key()) {
    case Qt::Key_Left:
        year = std::max(0, year - 1);
        break;
    case Qt::Key_Right:
        year = std::min(last, year + 1);
        break;
    case Qt::Key_Home:
        year = 0;
        break;
    case Qt::Key_End:
        year = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    setHighlightedYear(year);
    // A screen reader hears the year's figures as the chart's new description (setting it
    // tells it once).
    setAccessibleDescription(yearText());
}

void ScheduleChart::focusInEvent(QFocusEvent *event)
{
    if (m_highlight < 0 && m_document && !m_document->Years.empty())
        setHighlightedYear(0);
    update();
    QWidget::focusInEvent(event);
}

void ScheduleChart::focusOutEvent(QFocusEvent *event)
{
    if (m_document)
        setAccessibleDescription(QString::fromStdString(ScheduleChartDescription(*m_document)));
    update();
    QWidget::focusOutEvent(event);
}
