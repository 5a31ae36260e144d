// SPDX-License-Identifier: MIT
// ScheduleChart: the schedule window's chart of the balance and of each year's payments.
#pragma once

#include <memory>

#include <QWidget>

struct ScheduleDocument;

/// Draws the balance over the years and, per year, the interest and principal paid, with the
/// same routine that prints the chart. Resting the pointer on a year, or moving through the years
/// with the arrow keys while the chart has the focus, shades that year and tells its figures
/// (yearText(), also as a tool tip). Assistive technology reads the chart's description, a
/// summary in words; the table beside it holds every figure.
class ScheduleChart : public QWidget
{
    Q_OBJECT

public:
    explicit ScheduleChart(QWidget *parent = nullptr);

    void setDocument(std::shared_ptr<const ScheduleDocument> document);

    /// The year shaded (0-based), -1 for none.
    int highlightedYear() const { return m_highlight; }
    void setHighlightedYear(int year);
    /// The figures of the shaded year, empty when none is.
    QString yearText() const;
    /// The year under a point of the widget, -1 outside the plots.
    int yearAt(const QPoint &point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void highlightChanged(int year);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::shared_ptr<const ScheduleDocument> m_document;
    int m_highlight = -1;
};
