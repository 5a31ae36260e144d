// SPDX-License-Identifier: MIT
// TfrmCompare: two to four loans side by side, with their balances on one chart.
#pragma once

#include "CompareChartPainter.h"
#include "DateFormat.h"
#include "LoanComparison.h"
#include "NumberFormat.h"

#include <vector>

#include <QWidget>

class QPainter;
class QPushButton;
class QRectF;
class QTableWidget;
class CompareChart;
class TQRCompare;

/// A window of its own for the loans of the open schedule windows: the table of ComparisonTable
/// (each loan's figures and its difference to the first), the chart of their balances, and Copy
/// (tab-separated plain figures, and an HTML table), Print Preview (Ctrl+P: the same table and
/// chart on a page of their own, TQRCompare) and Close (Escape).
class TfrmCompare : public QWidget
{
    Q_OBJECT

public:
    /// Raises std::invalid_argument for fewer than one or more than four loans, and what
    /// BuildSchedule raises for any of them.
    TfrmCompare(std::vector<ComparedLoan> loans, const NumberFormat &format, QWidget *parent);

    const std::vector<ComparedLoan> &loans() const { return m_loans; }

    QTableWidget *tblCompare;
    CompareChart *chtCompare;
    QPushButton *btnPrint;
    QPushButton *btnCopy;
    QPushButton *btnClose;

    /// Shows the printed comparison in the program's preview, from which it prints; without a
    /// printer it goes to a new PDF file of its own, and the user is told which.
    void btnPrintClick();
    void btnCopyClick();
    void btnCloseClick();

private:
    std::vector<ComparedLoan> m_loans;
    NumberFormat m_format;
    // The user's short dates, as the schedule windows show the same payoff dates.
    DateFormat m_dates;
    TQRCompare *m_report = nullptr;
};

/// The chart widget of TfrmCompare.
class CompareChart : public QWidget
{
    Q_OBJECT

public:
    /// `dates` writes the payoff dates of its description, as the table beside it does.
    CompareChart(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                 const DateFormat &dates, QWidget *parent);

    QSize sizeHint() const override { return {480, 260}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const std::vector<ComparedLoan> &m_loans;
    const NumberFormat &m_format;
};
