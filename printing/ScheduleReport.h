// SPDX-License-Identifier: MIT
// The loan schedule on paper and on screen: its texts, its chart and its printed report.
#pragma once

#include "LoanSchedule.h"
#include "NumberFormat.h"
#include "QuickReport.h"

#include <memory>
#include <vector>

#include <QObject>
#include <QRectF>
#include <QString>

class QPainter;

/// One loan laid out month by month, with everything the window and the report show of it.
struct ScheduleDocument
{
    ScheduleInputs Inputs;
    Schedule Result;
    std::vector<ScheduleRow> Years; ///< ScheduleByYear(Result)
    NumberFormat Format;

    /// Lays out `inputs`; raises what BuildSchedule raises.
    static ScheduleDocument build(const ScheduleInputs &inputs, const NumberFormat &format);
};

/// An amount in the user's currency format, always with 2 decimals: "$1,234.50".
QString ScheduleMoneyText(Cents cents, const NumberFormat &format);
/// A rate with 2 to 9 decimals, as many as it has: "8.75%", "8.125%", "-0.50%".
QString ScheduleRateText(NanoPercent rate, const NumberFormat &format);
/// A date in the user's short date format, with a four-digit year.
QString ScheduleDateText(const CivilDate &date);
/// "30 years", "1 year".
QString ScheduleYearsText(int years);
/// A number of months as years and months: "3 years and 2 months", "1 year", "5 months".
QString ScheduleDurationText(int months);
/// "$100,000.00 at 8.75% for 30 years".
QString ScheduleLoanText(const ScheduleInputs &inputs, const NumberFormat &format);
/// "Loan Schedule: $100,000.00 at 8.75% for 30 years".
QString ScheduleTitle(const ScheduleInputs &inputs, const NumberFormat &format);
/// The plain-words notice of a payment that does not cover the interest, empty when it does.
QString ScheduleBalloonText(const ScheduleDocument &document);
/// The chart in words, for assistive technology: where the balance starts and ends and how the
/// payments divide between interest and principal over the years.
QString ScheduleChartDescription(const ScheduleDocument &document);
/// One year's figures as the chart tells them when the pointer rests on the year.
QString ScheduleYearText(const ScheduleDocument &document, int yearIndex);

/// Where the chart puts its two plots inside the rectangle it is given: the balance over time
/// above, the interest and principal of each year as stacked bars below.
struct ScheduleChartLayout
{
    /// The left margin holds the widest label of the document's axes.
    ScheduleChartLayout(const QRectF &bounds, const QFont &font, const ScheduleDocument &document);

    QRectF bounds;
    QRectF balancePlot;
    QRectF barsPlot;
    int yearCount = 0;

    /// The year (0-based) whose column holds x, or -1 outside the plots.
    int yearAt(double x) const;
    /// The left and right edge of year `index`'s column.
    double yearLeft(int index) const;
    double yearWidth() const;
};

/// Draws the chart of `document` into `bounds` on any painter: the screen, the preview and the
/// printer all use it. `highlightYear` (0-based, -1 for none) is drawn shaded.
void PaintScheduleChart(QPainter &painter, const QRectF &bounds, const ScheduleDocument &document,
                        const QFont &font, int highlightYear = -1);

/// A printable that paints itself through a routine, in report units.
class TQRDrawing : public TQRPrintable
{
    Q_OBJECT

public:
    explicit TQRDrawing(TQRBand *band);

    std::function<void(QPainter &, const QRectF &)> paint;
    void print(TQRPage &page, QPointF origin) const override;
};

/// The printed schedule: a first page with the loan, its totals and the chart, then the months
/// with a total line after each year. The loan's title line and the column headings head every
/// page, the page number ("Page 1 of N") ends it.
class TQRSchedule : public QObject
{
    Q_OBJECT

public:
    explicit TQRSchedule(QObject *parent = nullptr);
    ~TQRSchedule() override;

    void setDocument(std::shared_ptr<const ScheduleDocument> document);

    /// Builds the pages into `store` on the current printer's page area, or on `pageSize`
    /// report units. Two runs: the first counts the pages for "Page 1 of N".
    void prepare(TQRPrinter &store);
    void prepare(TQRPrinter &store, QSizeF pageSize);
    /// Builds the pages into QRPrinter() and shows them in the program's preview window.
    void preview();

    TQuickReport *Rep;
    TQRBand *Title;
    TQRBand *PageHeader;
    TQRBand *Detail;
    TQRBand *PageFooter;

    /// The column headings' texts, in order (No, Date, Payment, ...).
    static QStringList columnHeadings();

private:
    void buildRows();
    void TitleBeforePrint(bool &PrintBand);
    void PageHeaderBeforePrint(bool &PrintBand);
    void PageFooterBeforePrint(bool &PrintBand);
    void RepNeedData(bool &MoreData);

    struct Row
    {
        ScheduleRow Values;
        bool Year = false;
    };

    std::shared_ptr<const ScheduleDocument> m_document;
    std::vector<Row> m_rows;
    std::size_t m_nextRow = 0;
    int m_headerPage = 0;
    int m_footerPage = 0;
    int m_pageTotal = 0;

    TQRLabel *m_bigTitle;
    TQRLabel *m_loanTitle;
    std::vector<TQRLabel *> m_summary;
    TQRDrawing *m_chart;
    TQRLabel *m_headerTitle;
    TQRLabel *m_headerSummary;
    std::vector<TQRLabel *> m_headings;
    TQRShape *m_headingRule;
    std::vector<TQRLabel *> m_cells;
    TQRDrawing *m_yearRule;
    TQRLabel *m_program;
    TQRLabel *m_pageNumber;
};
