// SPDX-License-Identifier: MIT
// ratemesh-table's loan schedule: one loan month by month (or year by year) on standard output.
#include "ScheduleOutput.h"

#include "CoreText.h"
#include "Errors.h"
#include "GridOutput.h"
#include "LoanFileCommands.h"
#include "LoanGrid.h"
#include "Real6.h"
#include "ScheduleDocument.h"
#include "ScheduleText.h"
#include "ShortCopy.h"
#include "SpreadTable.h"
#include "Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

// An amount of 0 or more, by the one rule for every number the schedule reads: a "-" makes it
// negative also where it rounds to 0 ("-0.001").
std::optional<Cents> amountOf(const std::string &text)
{
    const std::optional<PlainDecimal> d = ParsePlainDecimal(text, 2, MaxScheduleCents);
    if (!d || d->Negative)
        return std::nullopt;
    return d->Scaled;
}

} // namespace

ScheduleInputs scheduleInputs(const Options &o)
{
    ScheduleInputs in;
    const std::optional<PlainDecimal> loan = ParsePlainDecimal(o.loanText, 2, MaxScheduleCents);
    if (!loan)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a plain decimal amount up to %3"),
                                   {"--loan", o.loanText, "90000000000000"})};
    if (loan->Negative || loan->Scaled <= 0)
        throw UsageError {FillText(CoreText("Tool", "%1: the amount must be above 0"), {"--loan"})};
    in.Amount = loan->Scaled;

    // Whole years, read by the same rule: "+30" and "30.0" are 30, "2.5" is no term.
    const std::optional<PlainDecimal> years = ParsePlainDecimal(o.yearsText, 0, 999);
    if (!years || !years->Exact || years->Negative || years->Scaled < 1)
        throw UsageError {
            FillText(CoreText("Tool", "%1: '%2' is not a whole number of years from 1 to 999"),
                     {"--years", o.yearsText})};
    in.Years = int(years->Scaled);

    in.Frequency = o.frequency;
    in.Compounding = o.compounding;
    const std::optional<NanoPercent> rate = ParseNanoPercent(o.rateText);
    if (!rate)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a plain decimal percentage"),
                                   {"--rate", o.rateText})};
    if (const std::optional<NanoPercent> lowest = LowestRateOf(in); lowest && *rate <= *lowest)
        throw UsageError {
            FillText(CoreText("Tool", "%1: the rate must be above %2 with this plan and compounding"),
                     {"--rate", std::to_string(*lowest / 1'000'000'000)})};
    in.Rate = *rate;

    if (o.extraText) {
        const std::optional<Cents> extra = amountOf(*o.extraText);
        if (!extra)
            throw UsageError {
                FillText(CoreText("Tool", "%1: '%2' is not a plain decimal amount of 0 or more"),
                         {"--extra", *o.extraText})};
        in.Extra = *extra;
    }

    if (o.feesText) {
        const std::optional<Cents> fees = ParseCents(*o.feesText);
        if (!fees || *fees < 0)
            throw UsageError {
                FillText(CoreText("Tool", "%1: '%2' is not a plain decimal amount of 0 or more"),
                         {"--fees", *o.feesText})};
        in.Fees = *fees;
    }
    if (o.pointsText) {
        const std::optional<NanoPercent> points = ParseNanoPercent(*o.pointsText);
        if (!points || *points < 0 || *points > 100'000'000'000)
            throw UsageError {
                FillText(CoreText("Tool", "%1: '%2' is not a plain decimal percentage from 0 to 100"),
                         {"--points", *o.pointsText})};
        in.Points = *points;
    }

    if (o.paymentText) {
        const std::optional<Cents> payment = amountOf(*o.paymentText);
        if (!payment)
            throw UsageError {
                FillText(CoreText("Tool", "%1: '%2' is not a plain decimal amount of 0 or more"),
                         {"--payment", *o.paymentText})};
        in.Payment = *payment;
        if (in.Payment > std::numeric_limits<Cents>::max() - in.Extra || in.Payment + in.Extra <= 0)
            throw UsageError {
                CoreText("Tool", "the payment and the extra payment must add up to more than 0")};
    }

    if (o.firstPaymentText) {
        const std::optional<CivilDate> first = ParseIsoDate(*o.firstPaymentText);
        if (!first)
            throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a date of the form YYYY-MM-DD"),
                                       {"--first-payment", *o.firstPaymentText})};
        in.FirstPayment = *first;
    } else {
        in.FirstPayment = DefaultFirstPayment(LocalToday());
    }
    if (o.loanDateText) {
        const std::optional<CivilDate> loanDate = ParseIsoDate(*o.loanDateText);
        if (!loanDate)
            throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a date of the form YYYY-MM-DD"),
                                       {"--loan-date", *o.loanDateText})};
        if (!(*loanDate < in.FirstPayment))
            throw UsageError {FillText(CoreText("Tool", "%1: the loan date %2 must come before the "
                                                        "first payment, %3"),
                                       {"--loan-date", *o.loanDateText,
                                        FormatIsoDate(in.FirstPayment)})};
        in.LoanDate = *loanDate;
    }
    // What the engine refuses beyond the forms of the texts: a term that runs past the last
    // day the program writes and reads. Judged before the payment the grid would show is worked
    // out, so that bad usage is told as such also where that payment cannot be.
    ScheduleInputs judged = in;
    if (!o.paymentText)
        judged.Payment = 1;
    if (const std::optional<std::string> problem = ScheduleInputsProblem(judged))
        throw UsageError {*problem};

    if (!o.paymentText) {
        // With each payment, monthly or accelerated: the payment that the Payments grid's
        // centre cell shows for this loan, to the cent (the monthly payment, which an
        // accelerated plan halves or quarters). Otherwise the level payment of the plan and
        // the compounding.
        const bool gridPayment = in.Compounding == InterestCompounding::PerPayment
            && (in.Frequency == PaymentFrequency::Monthly || IsAccelerated(in.Frequency));
        SpreadInputs grid;
        grid.Mode = CalcMode::Payments;
        grid.Loan = R6(o.loan);
        grid.Years = in.Years;
        grid.Rate = R6(o.rate);
        try {
            in.Payment = gridPayment
                ? CentsFromValue(LoanAtCell(grid, LoanGrid::CentreCol, LoanGrid::CentreRow).Payment)
                : DefaultPayment(in);
        } catch (const EMathError &) {
            throw NoDefaultPayment {CoreText("Tool", "the monthly payment of this loan cannot be "
                                                     "computed from its amount, rate and term; "
                                                     "give one with --payment")};
        }
        if (in.Payment > std::numeric_limits<Cents>::max() - in.Extra)
            throw NoDefaultPayment {CoreText("Tool", "the monthly payment of this loan is too "
                                                     "large to hold; give one with --payment")};
        if (in.Payment + in.Extra <= 0)
            throw NoDefaultPayment {
                FillText(CoreText("Tool", "the monthly payment of this loan comes to %1, which "
                                          "repays nothing; give one with --payment"),
                         {FormatPlainCents(in.Payment)})};
    }
    return in;
}

namespace {

// The cells of a table laid end to end in one text, row by row, with where each ends: a
// 999-year schedule has some 84,000 cells, and a string for each cost more than laying the
// loan out.
struct CellTable
{
    std::string text;
    std::vector<std::uint32_t> ends;

    // The cell written since the last one ends here.
    void endCell() { ends.push_back(static_cast<std::uint32_t>(text.size())); }
    void add(const std::string &cell)
    {
        text += cell;
        endCell();
    }
};

// How many characters the cells show: their bytes where the text is plain ASCII; otherwise
// the bytes less those that continue a character (10xxxxxx), kept for each cell.
class CellWidths
{
public:
    explicit CellWidths(const CellTable &table)
        : m_ends(table.ends)
    {
        unsigned char high = 0;
        for (const char c : table.text)
            high |= static_cast<unsigned char>(c);
        if ((high & 0x80) == 0)
            return;
        m_widths.resize(m_ends.size());
        std::size_t start = 0;
        for (std::size_t cell = 0; cell < m_ends.size(); ++cell) {
            m_widths[cell] = static_cast<std::uint32_t>(
                Utf8Shown(std::string_view(table.text).substr(start, m_ends[cell] - start)));
            start = m_ends[cell];
        }
    }

    std::size_t operator[](std::size_t cell) const
    {
        if (!m_widths.empty())
            return m_widths[cell];
        return m_ends[cell] - (cell == 0 ? 0 : m_ends[cell - 1]);
    }

private:
    const std::vector<std::uint32_t> &m_ends;
    std::vector<std::uint32_t> m_widths;
};

// `table` as aligned lines two spaces apart, added to `out`: the columns where `leftAligned`
// says so flush left (dates, words), the others (numbers, amounts) flush right. Spaces at the
// ends of lines are dropped.
void appendAlignedTable(std::string &out, const CellTable &table,
                        const std::vector<bool> &leftAligned)
{
    const std::size_t columns = leftAligned.size();
    if (columns == 0)
        return;
    const std::size_t rows = table.ends.size() / columns;
    const CellWidths cellWidth(table);
    std::vector<std::size_t> widths(columns, 0);
    for (std::size_t row = 0, cell = 0; row < rows; ++row)
        for (std::size_t c = 0; c < columns; ++c, ++cell)
            widths[c] = std::max(widths[c], cellWidth[cell]);
    std::size_t lineWidth = 1; // the characters of a full line, its line feed included
    for (const std::size_t w : widths)
        lineWidth += w + 2;
    // A line is at most lineWidth characters; its cells' bytes exceed the characters they show
    // only by the bytes that continue a character.
    std::size_t shown = 0;
    for (std::size_t cell = 0; cell < table.ends.size(); ++cell)
        shown += cellWidth[cell];
    const std::size_t bound = rows * lineWidth + (table.text.size() - shown);
    const std::size_t begin = out.size();
    // With room for what usually follows a table (a summary, a few notices) without growing.
    out.reserve(begin + bound + 16384);
    out.resize(begin + bound, ' ');
    char *at = out.data() + begin;
    const char *text = table.text.data();
    std::vector<char> left(leftAligned.begin(), leftAligned.end());
    std::size_t start = 0;
    for (std::size_t row = 0, cell = 0; row < rows; ++row) {
        char *const lineStart = at;
        for (std::size_t c = 0; c < columns; ++c, ++cell) {
            const std::size_t end = table.ends[cell];
            const std::size_t length = end - start;
            const std::size_t pad = widths[c] - cellWidth[cell];
            // The line is spaces already: padding is only a step.
            if (c > 0)
                at += 2;
            if (left[c]) {
                CopyShort(at, text + start, length);
                at += length + pad;
            } else {
                at += pad;
                CopyShort(at, text + start, length);
                at += length;
            }
            start = end;
        }
        // Back over the spaces that end the line, but not into the line before.
        while (at > lineStart && at[-1] == ' ')
            --at;
        *at++ = '\n';
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

// "Changes:" and one aligned line per change (date, kind, amount or rate right-aligned, where
// it applies), then the choices; nothing for a loan without changes.
std::string changesBlock(const ScheduleDocument &d)
{
    const std::vector<ScheduleChangeRow> rows = ScheduleChangeRows(d);
    if (rows.empty())
        return {};
    std::size_t kind = 0;
    std::size_t value = 0;
    for (const ScheduleChangeRow &row : rows) {
        kind = std::max(kind, displayWidth(row.Kind));
        value = std::max(value, displayWidth(row.Value));
    }
    std::string out = "\n" + CoreText("Tool", "Changes:") + "\n";
    for (const ScheduleChangeRow &row : rows) {
        std::string line = "  " + row.Date + "  " + row.Kind;
        line.append(kind - displayWidth(row.Kind) + 2 + value - displayWidth(row.Value), ' ');
        line += row.Value + "  " + row.Effect;
        out += line + '\n';
    }
    for (const std::string &choice : ChangeChoicesText(d.Inputs.Changes))
        out += "  " + choice + '\n';
    return out;
}

} // namespace

std::string alignedTable(const std::vector<std::vector<std::string>> &table,
                         const std::vector<bool> &leftAligned)
{
    CellTable cells;
    for (const auto &row : table)
        for (const std::string &cell : row)
            cells.add(cell);
    std::string out;
    appendAlignedTable(out, cells, leftAligned);
    return out;
}

namespace {

// What a cell of the text report's table holds, as AppendScheduleCellText would write it.
enum class CellKind {
    Empty, ///< nothing (the Total line's date, balance, rate and note)
    Number, ///< the payment's number, or a calendar year
    IsoDate,
    Amount, ///< in the document's currency format
    Words, ///< any other text, written once beforehand (headings, "Total", "Year 3", rates, notes)
};

CellKind cellKind(const ScheduleDocument &d, ScheduleColumnId column, ScheduleLineKind kind,
                  bool isoDates)
{
    using Id = ScheduleColumnId;
    const bool total = kind == ScheduleLineKind::Total;
    switch (column) {
    case Id::Number:
        return total
                || (kind == ScheduleLineKind::Year && d.Grouping == ScheduleYearGrouping::LoanYears)
            ? CellKind::Words
            : CellKind::Number;
    case Id::Date:
        return total ? CellKind::Empty : isoDates ? CellKind::IsoDate : CellKind::Words;
    case Id::Balance:
        return total ? CellKind::Empty : CellKind::Amount;
    case Id::Payment:
    case Id::Interest:
    case Id::Principal:
    case Id::Extra:
        return CellKind::Amount;
    case Id::Rate:
    case Id::Note:
        return total ? CellKind::Empty : CellKind::Words;
    }
    return CellKind::Words;
}

// The characters of `number`'s decimal text, its sign included.
std::size_t digitsOf(int number)
{
    std::size_t digits = number < 0 ? 2 : 1;
    for (auto rest
         = number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
         rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

// The report's table: the headings, then the lines, in columns two spaces apart as wide as
// their widest cell, the date and the note flush left and the others flush right, spaces at the
// ends of lines dropped; added to `out`. As appendAlignedTable lays out the cells' texts, but
// the numbers, dates and amounts are written once, in place: a column's width comes from its
// largest and its smallest values (an amount's text widens with its magnitude, on either side
// of 0), and a 999-year schedule's 84,000 cells need no text of their own.
void appendScheduleTable(std::string &out, const ScheduleDocument &d,
                         const std::vector<ScheduleColumn> &columns,
                         const std::vector<ScheduleLine> &lines)
{
    const std::size_t count = columns.size();
    const bool isoDates = d.Dates.Pattern == "yyyy-MM-dd";
    const CurrencyCentsWriter money(d.Format);
    // The texts of the cells that are words, in reading order, the headings first.
    CellTable words;
    for (const ScheduleColumn &c : columns)
        words.add(c.Heading);
    std::vector<std::size_t> widths(count, 0);
    std::vector<std::size_t> excess(count, 0); // the most bytes a cell has beyond those it shows
    std::vector<Cents> most(count, std::numeric_limits<Cents>::min());
    std::vector<Cents> least(count, std::numeric_limits<Cents>::max());
    std::vector<int> mostNumber(count, std::numeric_limits<int>::min());
    std::vector<int> leastNumber(count, std::numeric_limits<int>::max());
    std::vector<CellKind> kinds(count);
    std::vector<CellKind> totalKinds(count);
    std::vector<CellKind> yearKinds(count);
    for (std::size_t c = 0; c < count; ++c) {
        kinds[c] = cellKind(d, columns[c].Id, ScheduleLineKind::Month, isoDates);
        yearKinds[c] = cellKind(d, columns[c].Id, ScheduleLineKind::Year, isoDates);
        totalKinds[c] = cellKind(d, columns[c].Id, ScheduleLineKind::Total, isoDates);
    }
    const auto kindsOf = [&](ScheduleLineKind kind) -> const std::vector<CellKind> & {
        return kind == ScheduleLineKind::Month ? kinds
            : kind == ScheduleLineKind::Year   ? yearKinds
                                               : totalKinds;
    };
    std::size_t wordBytes = 0;
    for (const ScheduleLine &line : lines) {
        const std::vector<CellKind> &kind = kindsOf(line.Kind);
        const ScheduleRow &row = *line.Row;
        for (std::size_t c = 0; c < count; ++c) {
            switch (kind[c]) {
            case CellKind::Empty:
                break;
            case CellKind::Number:
                mostNumber[c] = std::max(mostNumber[c], row.Number);
                leastNumber[c] = std::min(leastNumber[c], row.Number);
                break;
            case CellKind::IsoDate:
                if (row.Date.Year >= 0 && row.Date.Year <= 9999 && row.Date.Month >= 0
                    && row.Date.Month <= 99 && row.Date.Day >= 0 && row.Date.Day <= 99) {
                    widths[c] = std::max<std::size_t>(widths[c], 10);
                } else {
                    char date[IsoDateRoom];
                    widths[c]
                        = std::max<std::size_t>(widths[c], WriteIsoDate(date, row.Date) - date);
                }
                break;
            case CellKind::Amount: {
                const Cents amount = ScheduleCellAmount(columns[c].Id, row);
                most[c] = std::max(most[c], amount);
                least[c] = std::min(least[c], amount);
                break;
            }
            case CellKind::Words:
                AppendScheduleCellText(words.text, d, columns[c].Id, line.Kind, row);
                words.endCell();
                break;
            }
        }
    }
    // The widths: of the words, cell by cell; of the numbers and amounts, from the extremes.
    const CellWidths wordWidth(words);
    std::size_t wordShown = 0;
    for (std::size_t cell = 0; cell < words.ends.size(); ++cell)
        wordShown += wordWidth[cell];
    wordBytes = words.text.size() - wordShown;
    for (std::size_t c = 0; c < count; ++c) {
        widths[c] = std::max(widths[c], wordWidth[c]); // the heading
        if (mostNumber[c] >= leastNumber[c])
            widths[c] = std::max({widths[c], digitsOf(mostNumber[c]), digitsOf(leastNumber[c])});
        if (most[c] >= least[c])
            for (const Cents extreme : {most[c], least[c]}) {
                const CurrencyCentsWriter::Size size = money.size(extreme);
                widths[c] = std::max(widths[c], size.Shown);
                excess[c] = std::max(excess[c], size.Bytes - size.Shown);
            }
    }
    // The words of the lines, in order, after the headings.
    {
        std::size_t cell = 0;
        for (const ScheduleLine &line : lines) {
            const std::vector<CellKind> &kind = kindsOf(line.Kind);
            for (std::size_t c = 0; c < count; ++c)
                if (kind[c] == CellKind::Words)
                    widths[c] = std::max(widths[c], wordWidth[count + cell++]);
        }
    }
    // A line is at most lineBytes bytes, its line feed included, beside the bytes of its
    // words that continue a character.
    std::size_t lineBytes = 1;
    for (std::size_t c = 0; c < count; ++c)
        lineBytes += widths[c] + excess[c] + 2;
    const std::size_t begin = out.size();
    const std::size_t bound = (lines.size() + 1) * lineBytes + wordBytes;
    // With room for what usually follows the table (a summary, a few notices) without growing.
    out.reserve(begin + bound + 16384);
    out.resize(begin + bound, ' ');
    char *at = out.data() + begin;
    const char *wordText = words.text.data();
    std::size_t word = 0;
    std::size_t wordStart = 0;
    std::vector<char> left(count);
    for (std::size_t c = 0; c < count; ++c)
        left[c]
            = columns[c].Id == ScheduleColumnId::Date || columns[c].Id == ScheduleColumnId::Note;
    // The line is spaces already: padding is only a step.
    const auto putWord = [&](std::size_t c) {
        const std::size_t end = words.ends[word];
        const std::size_t length = end - wordStart;
        const std::size_t pad = widths[c] - wordWidth[word];
        if (left[c]) {
            CopyShort(at, wordText + wordStart, length);
            at += length + pad;
        } else {
            at += pad;
            CopyShort(at, wordText + wordStart, length);
            at += length;
        }
        wordStart = end;
        ++word;
    };
    const auto endLine = [&at](char *lineStart) {
        // Back over the spaces that end the line, but not into the line before.
        while (at > lineStart && at[-1] == ' ')
            --at;
        *at++ = '\n';
    };
    {
        char *const lineStart = at;
        for (std::size_t c = 0; c < count; ++c) {
            if (c > 0)
                at += 2;
            putWord(c);
        }
        endLine(lineStart);
    }
    for (const ScheduleLine &line : lines) {
        const std::vector<CellKind> &kind = kindsOf(line.Kind);
        const ScheduleRow &row = *line.Row;
        char *const lineStart = at;
        for (std::size_t c = 0; c < count; ++c) {
            if (c > 0)
                at += 2;
            switch (kind[c]) {
            case CellKind::Empty:
                at += widths[c];
                break;
            case CellKind::Number: {
                const std::size_t digits = digitsOf(row.Number);
                if (!left[c])
                    at += widths[c] - digits;
                at = std::to_chars(at, at + 12, row.Number).ptr;
                if (left[c])
                    at += widths[c] - digits;
                break;
            }
            case CellKind::IsoDate: {
                // Flush left, as dates are (ASCII: as many characters as bytes).
                char *const start = at;
                at = WriteIsoDate(at, row.Date);
                at = start + widths[c];
                break;
            }
            case CellKind::Amount: {
                const Cents amount = ScheduleCellAmount(columns[c].Id, row);
                if (left[c]) {
                    char *const start = at;
                    at = money.write(at, amount);
                    at = start + widths[c] + (at - start) - money.size(amount).Shown;
                } else {
                    at = money.writeRight(at, widths[c], amount);
                }
                break;
            }
            case CellKind::Words:
                putWord(c);
                break;
            }
        }
        endLine(lineStart);
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

} // namespace

std::string ScheduleTextReport(const ScheduleDocument &d, ScheduleLineSet set)
{
    const std::vector<ScheduleColumn> columns = ScheduleColumns(d);
    const std::vector<ScheduleLine> lines = ScheduleLines(d, set);
    // One string for the whole report, the table written straight into it: copying a text of a
    // megabyte, or growing it, costs more than writing it.
    std::string out = ScheduleTitle(d.Inputs, d.Format) + "\n\n";
    appendScheduleTable(out, d, columns, lines);
    out += '\n';
    // The disclosure stands apart under the totals, as lenders print it.
    bool disclosure = false;
    for (const ScheduleSummaryItem &item : ScheduleSummary(d)) {
        if (!item.Shown)
            continue;
        if (item.Id >= ScheduleSummaryId::Fees && !disclosure) {
            out += '\n';
            disclosure = true;
        }
        out += FillText(CoreText("Tool", "%1: %2", "caption: value"), {item.Caption, item.Value})
            + "\n";
    }
    out += changesBlock(d);
    const std::vector<ScheduleNotice> notices = ScheduleNotices(d);
    if (!notices.empty())
        out += '\n';
    for (const ScheduleNotice &notice : notices)
        out += notice.Text + "\n";
    return out;
}

std::string SchedulePlansTextReport(const ScheduleDocument &d,
                                    const std::vector<PlanComparison> &plans)
{
    const std::vector<SchedulePlanColumn> columns = SchedulePlanColumns();
    std::vector<std::vector<std::string>> table(1);
    std::vector<bool> left;
    for (const SchedulePlanColumn &c : columns) {
        table.back().push_back(c.Heading);
        left.push_back(!c.Amount);
    }
    for (const PlanComparison &plan : plans) {
        table.emplace_back();
        for (const SchedulePlanColumn &c : columns)
            table.back().push_back(SchedulePlanCellText(d, c.Id, plan));
    }
    return FillText(CoreText("Tool", "%1: %2", "heading: loan"),
                    {SchedulePlansHeading(), ScheduleLoanText(d.Inputs, d.Format)})
        + "\n\n"
        + alignedTable(table, left) + "\n" + SchedulePlansExplanation() + "\n";
}

int runSchedule(const Options &given, const NumberFormat &format)
{
    std::optional<LoanFile> opened;
    if (given.openPath) {
        try {
            opened = OpenLoanFile(*given.openPath);
        } catch (const LoanFileError &e) {
            complain(e.what());
            return loanFileExitStatus(e);
        }
    }
    std::string out;
    try {
        // The file's loan, with what the options give as well in its place.
        const Options options = opened ? withLoanFile(given, *opened, *given.openPath) : given;
        const ScheduleInputs in = scheduleInputs(options);
        // The text report's dates are ISO dates, as its --first-payment reads them.
        const ChangedSchedule laidOut
            = LayOutWithChanges(in, options.changes, format, DateFormat::iso(),
                                options.byCalendarYear ? ScheduleYearGrouping::CalendarYears
                                                       : ScheduleYearGrouping::LoanYears);
        ScheduleDocument d = laidOut.Document;
        if (options.disclosure && !d.Disclosure)
            d.Disclosure = DiscloseSchedule(d.Result);
        for (const std::string &warning : laidOut.Warnings)
            complain(FillText(CoreText("Tool", "warning: %1"), {warning}));
        if (options.savePath)
            return saveLoan(options, d, opened);
        const ScheduleLineSet set = options.byYear || options.byCalendarYear
            ? ScheduleLineSet::Years
            : ScheduleLineSet::Months;
        if (options.plans) {
            const std::vector<PlanComparison> plans = ComparePlans(d.Inputs);
            if (options.output == OutputFormat::Text)
                out = SchedulePlansTextReport(d, plans);
            else if (options.output == OutputFormat::Tsv)
                out = SchedulePlansDelimitedText(d, plans, '\t', "\n");
            else
                out = SchedulePlansDelimitedText(d, plans, ',', "\r\n");
        } else
            switch (options.output) {
            case OutputFormat::Text:
                if (laidOut.PayoffLine)
                    out = *laidOut.PayoffLine + "\n\n";
                out += ScheduleTextReport(d, set);
                break;
            case OutputFormat::Tsv:
            case OutputFormat::Csv:
                // The data has no room for words: the notices go to standard error.
                for (const ScheduleNotice &notice : ScheduleNotices(d))
                    complain(notice.Text);
                out = options.output == OutputFormat::Tsv ? ScheduleTsv(d, set)
                                                          : ScheduleCsv(d, set);
                if (options.disclosure)
                    out += options.output == OutputFormat::Tsv
                        ? ScheduleDisclosureDelimitedText(d, '\t', "\n")
                        : ScheduleDisclosureDelimitedText(d, ',', "\r\n");
                break;
            }
    } catch (const UsageError &e) {
        complain(e.reason);
        return ExitUsage;
    } catch (const NoDefaultPayment &e) {
        complain(e.reason);
        return ExitMathError;
    } catch (const std::invalid_argument &e) {
        // A change the engine cannot lay out (a holiday that would move the last payment past
        // the last day the program writes).
        complain(e.what());
        return ExitUsage;
    } catch (const EOverflow &) {
        complain(ScheduleOverflowMessage());
        return ExitMathError;
    } catch (const EMathError &e) {
        complain(std::string(mathErrorKind(e)) + ": " + e.what());
        return ExitMathError;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return finishOutput(ExitComplete);
}
