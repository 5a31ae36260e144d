// SPDX-License-Identifier: MIT
// TQRCompare: loans side by side on paper, through the report engine.
#pragma once

#include "DateFormat.h"
#include "LoanComparison.h"
#include "NumberFormat.h"
#include "QuickReport.h"

#include <string>
#include <vector>

#include <QObject>
#include <QPageLayout>
#include <QString>

class TQRDrawing;

/// The printed comparison: one page with the title, the table of ComparisonTable (the same
/// texts as the compare window's table) and the chart of the balances, the program's title and
/// "Page 1 of 1" at the foot. Three or four loans print across a landscape page; the page is
/// drawn smaller where the table is wider than the paper.
///
/// The table's labels are named for tests: lblCell<row>_<column>, row 0 the headings and
/// column 0 the captions, as in ComparisonTable.
class TQRCompare : public QObject
{
    Q_OBJECT

public:
    explicit TQRCompare(QObject *parent = nullptr);
    ~TQRCompare() override;

    /// Raises what ComparisonTable raises.
    void setLoans(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                  const DateFormat &dates = DateFormat::iso());

    /// Builds the page into `store` for the current printer's sheet (turned to the report's
    /// orientation), or for `sheet`.
    void prepare(TQRPrinter &store);
    void prepare(TQRPrinter &store, const QPageLayout &sheet);

    static QString cellName(std::size_t row, std::size_t column);

    TQuickReport *Rep;
    TQRBand *Title;
    TQRBand *PageFooter;

private:
    double m_designWidth = 0;
};
