// SPDX-License-Identifier: MIT
// Every text of a loan schedule, written once for every view: the window, its table and chart,
// the printed schedule, the clipboard, the CSV file and the command-line tool.
#pragma once

#include "ChangeText.h"
#include "ScheduleDocument.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a view uses this module: it takes the columns, the lines, the summary items and the
// notices of a document as lists and lays them out; it never formats an amount, a rate, a date,
// a duration or a heading itself. A new column, summary figure or notice is one entry in the
// lists below (its enum value, its words, its value), and every view shows it.

// ---- single figures

/// An amount as people read it: the user's currency format, exact to the cent however large
/// ("$1,234.50", "($5.00)", "1.234,50 €").
std::string ScheduleMoneyText(Cents cents, const NumberFormat &format);
/// An amount as files hold it: "-1234.50", "." and two decimals, no grouping, no symbol.
std::string SchedulePlainMoneyText(Cents cents);
/// An annual rate with the shortest decimals that hold it exactly: "7%", "8.75%", "-0,5%".
std::string ScheduleRateText(NanoPercent rate, const NumberFormat &format);
/// A count with the format's thousands separator: "11,988".
std::string ScheduleCountText(long long count, const NumberFormat &format);
/// A number of months as years and months: "3 years and 2 months", "1 year", "5 months".
std::string ScheduleDurationText(int months);
/// A term of whole years, worded as ScheduleDurationText: "30 years".
std::string ScheduleTermText(int years);
/// A number of payments of `frequency` as the time they take where that is whole months
/// ("2 years and 6 months" of quarterly payments), otherwise as the count ("1,151 payments").
std::string SchedulePaymentsText(int payments, PaymentFrequency frequency,
                                 const NumberFormat &format);

// ---- the terms

/// How often the borrower pays, as a sentence goes on after "Pay": "monthly", "twice a month",
/// "every two weeks", "weekly", "quarterly", "twice a year", "yearly",
/// "every two weeks, accelerated", "weekly, accelerated".
std::string ScheduleFrequencyText(PaymentFrequency frequency);
/// How the interest compounds, after "Interest compounded": "with each payment", "monthly",
/// "twice a year", "yearly", "daily, 365-day year", "daily, 360-day year".
std::string ScheduleCompoundingText(InterestCompounding compounding);
/// A whole currency amount for the chart's axes: "$250,000"; `units` is in currency units.
std::string ScheduleAxisText(double units, const NumberFormat &format);

// ---- the title

/// "Loan Schedule": the heading of the printed schedule.
std::string ScheduleHeading();
/// "$100,000.00 at 8.75% for 30 years", and the plan where it is not monthly
/// ("..., every two weeks").
std::string ScheduleLoanText(const ScheduleInputs &inputs, const NumberFormat &format);
/// "Loan Schedule: $100,000.00 at 8.75% for 30 years": the window's title, the print job's and
/// the text report's first line.
std::string ScheduleTitle(const ScheduleInputs &inputs, const NumberFormat &format);

// ---- the table

/// What a column holds.
enum class ScheduleColumnId { Number, Date, Payment, Interest, Principal, Extra, Balance, Rate, Note };

struct ScheduleColumn
{
    ScheduleColumnId Id;
    std::string Name; ///< for object and file names: "Payment"
    std::string Heading; ///< "Payment"
    std::string Description; ///< what the column holds, for tool tips and assistive technology
    bool Amount = false; ///< an amount: right-aligned; otherwise left-aligned
};

/// The table's columns in order (No, Date, Payment, Interest, Principal, Extra, Balance), then
/// Rate where the document has a RateColumn, then Note (what changed at each payment) where
/// the loan has changes.
std::vector<ScheduleColumn> ScheduleColumns(const ScheduleDocument &document);
/// The columns of files and of the clipboard: the table's without the Note, whose words the
/// change lines after the table carry.
std::vector<ScheduleColumn> SchedulePlainColumns(const ScheduleDocument &document);

/// The kind of one line of the table.
enum class ScheduleLineKind {
    Month, ///< one payment
    Year, ///< a year's sums, its last payment's date and the balance at its end
    Total, ///< the whole schedule's sums (ScheduleDocument::Total)
};

struct ScheduleLine
{
    ScheduleLineKind Kind = ScheduleLineKind::Month;
    const ScheduleRow *Row = nullptr; ///< into the document, which must outlive the line
};

/// Which lines a view lists.
enum class ScheduleLineSet {
    Months, ///< every payment, then the Total line (files, the clipboard, the tool)
    Years, ///< every year, then the Total line (the tool's --by-year)
    MonthsAndYears, ///< every payment, each year's line after its months, then the Total line
};

std::vector<ScheduleLine> ScheduleLines(const ScheduleDocument &document, ScheduleLineSet set);

/// Whether a text is for people or for files.
enum class ScheduleTextKind {
    Readable, ///< the document's currency and date formats; years read "Year 3"
    Plain, ///< plain amounts (SchedulePlainMoneyText), ISO dates, bare numbers
};

/// The text of `row` in `column` for a line of `kind`. The Total line has "Total" in the number
/// column and nothing in the date, balance, rate and note columns. The rate reads "8.75%", in
/// files "8.75"; the note is ScheduleRowNote of the row's marks (a year's: of all its months).
std::string ScheduleCellText(const ScheduleDocument &document, ScheduleColumnId column,
                             ScheduleLineKind kind, const ScheduleRow &row,
                             ScheduleTextKind text = ScheduleTextKind::Readable);
/// ScheduleCellText added to the end of `out`: the same text, with no string of its own for the
/// numbers, dates and amounts of the lines (a 999-year schedule has some 84,000 of them).
void AppendScheduleCellText(std::string &out, const ScheduleDocument &document,
                            ScheduleColumnId column, ScheduleLineKind kind,
                            const ScheduleRow &row,
                            ScheduleTextKind text = ScheduleTextKind::Readable);
/// The amount behind an amount column of `row`; 0 for the number and date columns.
inline Cents ScheduleCellAmount(ScheduleColumnId column, const ScheduleRow &row)
{
    switch (column) {
    case ScheduleColumnId::Payment:
        return row.Payment;
    case ScheduleColumnId::Interest:
        return row.Interest;
    case ScheduleColumnId::Principal:
        return row.Principal;
    case ScheduleColumnId::Extra:
        return row.Extra;
    case ScheduleColumnId::Balance:
        return row.Balance;
    case ScheduleColumnId::Number:
    case ScheduleColumnId::Date:
    case ScheduleColumnId::Rate:
    case ScheduleColumnId::Note:
        break;
    }
    return 0;
}
/// The date as people read it, in the document's date format.
std::string ScheduleDateText(const ScheduleDocument &document, const CivilDate &date);

// ---- the summary

/// One figure of the summary.
enum class ScheduleSummaryId {
    Amount,
    Rate,
    Term,
    Plan, ///< only where the plan is not monthly
    Compounding, ///< only where the interest does not compound with each payment
    Payment,
    LoanDate, ///< only where the terms name a loan date
    FirstPayment,
    Extra,
    Count,
    LastPayment,
    TotalPaid,
    TotalInterest,
    PaymentsSaved,
    InterestSaved,
    Fees, ///< fees paid at the start
    Points, ///< points paid at the start, in percent of the loan and in money
    Apr, ///< the disclosure: the annual percentage rate ...
    FinanceCharge,
    AmountFinanced,
    TotalOfPayments,
    Aprc, ///< ... and the European APRC beside it
};

struct ScheduleSummaryItem
{
    ScheduleSummaryId Id;
    std::string Name; ///< for object names: "Amount", "TotalPaid"
    std::string Caption; ///< "Loan amount" (views add their own colon)
    std::string Value; ///< "$100,000.00"
    std::string SpokenName; ///< the name assistive technology reads: "Number of payments"
    /// Whether the figure applies to this loan. An item that does not keeps its place, so
    /// that a window can reserve its room; it is not shown, printed or written.
    bool Shown = true;
};

/// The summary's figures in reading order, always the same items for the same terms: Plan,
/// Compounding and LoanDate are there only where the terms differ from a monthly loan compounded
/// with each payment and paid out a month before its first payment. The savings (PaymentsSaved,
/// InterestSaved) are shown only where the document has an extra payment to compare; where the
/// extra costs interest (under a negative rate) the InterestSaved item says so in its caption
/// and shows how much. The fees and points, and the disclosure after them (the annual
/// percentage rate, the finance charge, the amount financed, the total of payments and the
/// European APRC), are shown where the loan has fees or points.
std::vector<ScheduleSummaryItem> ScheduleSummary(const ScheduleDocument &document);

/// The disclosure's lines for files and the tool's tsv and csv (APR, APRC, Finance charge,
/// Amount financed): the rates as plain percents with 4 decimals, the amounts plain; an empty
/// rate where none solves the payments. Empty where the document has no disclosure.
std::vector<std::pair<std::string, std::string>> ScheduleDisclosureLines(
    const ScheduleDocument &document);
/// The disclosure's lines as fields of a file or the clipboard, right after the table's Total
/// line: "APR<separator>9.6857<lineEnd>", ...; empty where the document has no disclosure.
std::string ScheduleDisclosureDelimitedText(const ScheduleDocument &document, char separator,
                                            std::string_view lineEnd);
// ---- the changes during the loan
/// One change as the summaries list it, by date.
struct ScheduleChangeRow
{
    std::string Date; ///< in the document's date format, or ISO for files
    std::string Kind; ///< "Lump sum"
    std::string Value; ///< "$10,000.00", "7.25%", or empty
    std::string Effect; ///< "Payment 43", "After the last payment: changes nothing"
};
/// The loan's changes by date, with their effect in this schedule.
std::vector<ScheduleChangeRow> ScheduleChangeRows(const ScheduleDocument &document,
                                                  ScheduleTextKind text
                                                  = ScheduleTextKind::Readable);
/// The changes as the summaries write them, one line each: "6/15/2030: Lump sum $10,000.00
/// (payment 43)", then the choices (ChangeChoicesText); empty without changes.
std::vector<std::string> ScheduleChangeSentences(const ScheduleDocument &document);
/// The payments (indices into Result.Months) that the chart marks on its balance line: where a
/// lump sum, a yearly extra, a rate change or a payment holiday applies, and the first payment
/// of interest-only payments.
std::vector<std::size_t> ScheduleMarkedPayments(const ScheduleDocument &document);
/// "Changes" and the change rows after the table of a file or the clipboard: an empty line, a
/// heading line (Date, Change, Amount or rate, Applies) and one line per change, then one per
/// choice; empty without changes.
std::string ScheduleChangesDelimitedText(const ScheduleDocument &document, char separator,
                                         std::string_view lineEnd);

// ---- notices

enum class ScheduleNoticeId {
    /// The first payment does not cover its interest: the balance grows and the last payment
    /// repays it (a balloon).
    PaymentBelowInterest,
    /// The regular payment equals the interest: it repays nothing, and the last payment repays
    /// the whole loan.
    NoPrincipal,
    /// The last payment is more than twice the regular one.
    LargeLastPayment,
    /// The first period is longer or shorter than a regular one: its odd days' interest is
    /// added to or taken from the first payment.
    OddDays,
};

struct ScheduleNotice
{
    ScheduleNoticeId Id;
    std::string Text; ///< one sentence, with its figures
};

/// What a reader of the schedule should be told, in plain words; empty for an ordinary loan.
std::vector<ScheduleNotice> ScheduleNotices(const ScheduleDocument &document);

// ---- the plans side by side

/// What a column of the plans side by side holds.
enum class SchedulePlanColumnId { Plan, Payment, Payments, Payoff, Interest, Saved };

struct SchedulePlanColumn
{
    SchedulePlanColumnId Id;
    std::string Name; ///< for object and file names: "Payoff"
    std::string Heading; ///< "Payoff"
    std::string Description; ///< for tool tips and assistive technology
    bool Amount = false; ///< right-aligned
};

/// Plan, Payment, Payments, Payoff, Interest, Saved.
std::vector<SchedulePlanColumn> SchedulePlanColumns();
/// The text of one plan's cell: readable (the plan's words, the document's formats) or plain
/// (the plan's keyword, plain amounts, ISO dates, bare counts).
std::string SchedulePlanCellText(const ScheduleDocument &document, SchedulePlanColumnId column,
                                 const PlanComparison &plan,
                                 ScheduleTextKind text = ScheduleTextKind::Readable);
/// The plans of the document's loan side by side: the headings, then one line of plain cells
/// for each plan, fields separated by `separator`, lines ended by `lineEnd`.
std::string SchedulePlansDelimitedText(const ScheduleDocument &document,
                                       const std::vector<PlanComparison> &plans, char separator,
                                       std::string_view lineEnd);
/// In plain words, why the accelerated plans end years sooner.
std::string SchedulePlansExplanation();
/// The caption of the plans side by side.
std::string SchedulePlansHeading();

// ---- messages

/// Why a loan cannot be laid out where its amounts outgrow what can be held to the cent.
std::string ScheduleOverflowMessage();
/// Why a cell of the grid opens no schedule (a payment or an amount of zero or less, a term
/// out of range).
std::string ScheduleNoScheduleMessage();
/// Why the schedule window keeps the last schedule after an extra payment it cannot lay out.
std::string ScheduleExtraOverflowMessage();
std::string ScheduleExtraRefusedMessage();
/// Why the schedule window keeps the last schedule after fees or points too large to hold.
std::string ScheduleCostOverflowMessage();
/// Why the schedule window keeps the last schedule after terms it cannot lay out; `reason` is
/// what the engine says ("the loan date must come before the first payment").
std::string ScheduleTermsRefusedMessage(const std::string &reason);
/// Why the window keeps the last schedule after a change it cannot lay out, with the engine's
/// reason ("a payment holiday on the last payment would move it past 9999-12-31").
std::string ScheduleChangeRefusedMessage(const std::string &reason);

// ---- the chart in words

/// The words the chart draws and the window shows beside it.
struct ScheduleChartLabels
{
    std::string BalanceTitle; ///< "Balance": the plot of the balance over the years
    std::string BarsTitle; ///< "Payments per year": the bars of interest and principal
    std::string Balance; ///< the legend's three entries
    std::string Principal;
    std::string Interest;
    std::string NoYear; ///< what the read-out says while no year is shaded
};
ScheduleChartLabels ScheduleChartTexts();

/// The chart in words, for assistive technology: where the balance starts and ends and how the
/// payments divide between interest and principal over the years.
std::string ScheduleChartDescription(const ScheduleDocument &document);
/// One year's figures as the chart tells them when the pointer rests on the year; empty for an
/// index out of range.
std::string ScheduleYearText(const ScheduleDocument &document, int yearIndex);
/// The same in three lines, for a read-out that must not wrap: the year ("Year 12 (to
/// 12/31/2038):"), what its payments paid ("interest $7,210.55, principal $2,229.85,") and what
/// is owed after it ("balance $93,272.10"); joined by blanks they are ScheduleYearText. Empty
/// lines for an index out of range.
std::array<std::string, 3> ScheduleYearLines(const ScheduleDocument &document, int yearIndex);
/// The two lines of figures as ScheduleYearLines writes them, for any three amounts: a view
/// reserves room for the widest of them.
std::array<std::string, 2> ScheduleYearFigureLines(const ScheduleDocument &document, Cents interest,
                                                   Cents principal, Cents balance);

// ---- files and the clipboard

/// `text` as one field of a delimited line: quoted as RFC 4180 says where it holds the
/// separator, a quote or a line break.
std::string DelimitedField(std::string_view text, char separator);
/// The headings, then each line of `set` with plain cells (SchedulePlainMoneyText, ISO dates),
/// fields separated by `separator`, lines ended by `lineEnd`.
std::string ScheduleDelimitedText(const ScheduleDocument &document, ScheduleLineSet set,
                                  char separator, std::string_view lineEnd);
/// An RFC 4180 file: commas, CRLF line ends.
std::string ScheduleCsv(const ScheduleDocument &document,
                        ScheduleLineSet set = ScheduleLineSet::Months);
/// Tab-separated lines, as spreadsheets paste them into cells.
std::string ScheduleTsv(const ScheduleDocument &document,
                        ScheduleLineSet set = ScheduleLineSet::Months);
/// The same cells as an HTML table with `caption`, so that a spreadsheet pastes them into cells;
/// where the loan has changes, a second table lists them.
std::string ScheduleHtml(const ScheduleDocument &document, std::string_view caption,
                         ScheduleLineSet set = ScheduleLineSet::Months);
