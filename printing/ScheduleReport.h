// SPDX-License-Identifier: MIT
// TQRSchedule: the loan schedule on paper, through the report engine.
#pragma once

#include "QuickReport.h"
#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <functional>
#include <memory>
#include <vector>

#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPointF>
#include <QSizeF>
#include <QString>

/// A printable that paints itself through a routine, in report units.
class TQRDrawing : public TQRPrintable
{
    Q_OBJECT

public:
    explicit TQRDrawing(TQRBand *band);

    std::function<void(QPainter &, const QRectF &)> paint;
    void print(TQRPage &page, QPointF origin) const override;
};

/// The printed schedule: a first page with the loan, its summary, its notices and the chart,
/// then the months with each year's line after its months and the Total line at the end. The
/// loan's title line and the column headings head every page, the program's title and the page
/// number ("Page 1 of N") end it. Every text comes from ScheduleText.h, as in the window.
///
/// Labels are named for tests: lblSummary1.. (one per summary item, "Caption: value"),
/// lblNotice1.. (one per line of the notices), lblHead<Column> and lbl<Column> for the headings
/// and the cells (ScheduleColumn::Name).
class TQRSchedule : public QObject
{
    Q_OBJECT

public:
    explicit TQRSchedule(QObject *parent = nullptr);
    ~TQRSchedule() override;

    void setDocument(std::shared_ptr<const ScheduleDocument> document);

    /// Builds the pages into `store` for the current printer's sheet (whole sheets, with
    /// sheetMargins() around the schedule), or laid out as designed on an area of `pageSize`
    /// report units. Two runs: the first counts the pages for "Page 1 of N".
    void prepare(TQRPrinter &store);
    void prepare(TQRPrinter &store, const QPageLayout &sheet);
    void prepare(TQRPrinter &store, QSizeF pageSize);

    /// The margins of the printed schedule on `sheet`, in report units: those of a printed
    /// report, 15 mm, or the page setup's where it sets wider ones; the same left and right.
    static QMarginsF sheetMargins(const QPageLayout &sheet);

    /// A sheet as the program's reports print on it, in report units: the whole paper, and the
    /// area inside sheetMargins() that a report may take.
    struct Sheet
    {
        explicit Sheet(const QPageLayout &layout);
        QSizeF paper;
        QMarginsF margins;
        QSizeF area;
    };
    /// Puts the pages laid out in `store` on whole sheets of `sheet`'s paper, each drawn at
    /// `scale` with its top left at `offset`.
    static void placeOnSheets(TQRPrinter &store, const Sheet &sheet, QPointF offset, double scale);

    TQuickReport *Rep;
    TQRBand *Title;
    TQRBand *PageHeader;
    TQRBand *Detail;
    TQRBand *PageFooter;

    /// The column headings' texts, in order (No, Date, Payment, ...).
    QStringList columnHeadings() const;

private:
    void buildTitle();
    void buildColumns();
    void TitleBeforePrint(bool &PrintBand);
    void PageHeaderBeforePrint(bool &PrintBand);
    void PageFooterBeforePrint(bool &PrintBand);
    void RepNeedData(bool &MoreData);

    std::shared_ptr<const ScheduleDocument> m_document;
    std::vector<ScheduleColumn> m_columns;
    std::vector<ScheduleLine> m_lines;
    std::size_t m_nextLine = 0;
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
