// SPDX-License-Identifier: MIT
// Loans side by side, with their differences to the first.
#include "LoanComparison.h"

#include "CoreText.h"
#include "CostText.h"
#include "Errors.h"
#include "NumberFormat.h"
#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <cmath>
#include <stdexcept>

namespace {

Cents difference(Cents a, Cents b)
{
    Cents result = 0;
    if (__builtin_sub_overflow(a, b, &result))
        throw EOverflow();
    return result;
}

int monthsBetween(const CivilDate &from, const CivilDate &to)
{
    return (to.Year - from.Year) * 12 + (to.Month - from.Month);
}

// The texts of the cells: with a format as people read them, without as scripts read them.
class Cells
{
public:
    Cells(const NumberFormat *format, const DateFormat &dates)
        : m_format(format)
        , m_dates(dates)
    {
    }

    std::string money(Cents value) const
    {
        return m_format ? ScheduleMoneyText(value, *m_format) : SchedulePlainMoneyText(value);
    }
    std::string moneyDifference(Cents value) const
    {
        if (!m_format)
            return SchedulePlainMoneyText(value);
        return value > 0 ? "+" + money(value) : money(value);
    }
    std::string rate(NanoPercent value) const
    {
        if (m_format)
            return ScheduleRateText(value, *m_format);
        std::string text = ScheduleRateText(value, NumberFormat::unitedStates());
        text.pop_back();
        return text;
    }
    std::string rateDifference(NanoPercent value) const
    {
        return (value > 0 ? "+" : "") + rate(value);
    }
    std::string count(long long value, bool signedValue) const
    {
        return (signedValue && value > 0 ? "+" : "") + std::to_string(value);
    }
    std::string years(int value) const
    {
        return m_format ? ScheduleTermText(value) : std::to_string(value);
    }
    std::string yearsDifference(int value) const
    {
        if (!m_format)
            return count(value, true);
        if (value == 0)
            return CoreText("LoanComparison", "the same", "term");
        return FillText(value > 0 ? CoreText("LoanComparison", "%1 longer")
                                  : CoreText("LoanComparison", "%1 shorter"),
                        {ScheduleTermText(std::abs(value))});
    }
    std::string date(const CivilDate &value) const
    {
        return FormatDate(value, m_format ? m_dates : DateFormat::iso());
    }
    // The APR as the reader sees it: rounded to the decimals shown, so that a difference is
    // that of the two figures on either side of it.
    int aprDecimals() const { return m_format ? AprDecimals : MachineRateDecimals; }
    std::optional<long double> shownApr(const std::optional<long double> &percent) const
    {
        if (!percent || FormatPlainDecimal(*percent, aprDecimals()).empty())
            return std::nullopt;
        const long double scale = std::pow(10.0L, aprDecimals());
        return std::round(*percent * scale) / scale;
    }
    std::string apr(const std::optional<long double> &percent) const
    {
        const std::optional<long double> shown = shownApr(percent);
        if (!shown)
            return m_format ? NoRateText() : std::string();
        return m_format ? CostRateText(*shown, AprDecimals, *m_format)
                        : FormatPlainDecimal(*shown, MachineRateDecimals);
    }
    std::string aprDifference(const std::optional<long double> &percent,
                              const std::optional<long double> &first) const
    {
        const std::optional<long double> a = shownApr(percent);
        const std::optional<long double> b = shownApr(first);
        if (!a || !b)
            return {};
        const long double scale = std::pow(10.0L, aprDecimals());
        const long double value = std::round((*a - *b) * scale) / scale;
        return (m_format && value > 0 ? "+" : "") + apr(value == 0 ? 0.0L : value);
    }
    std::string payoffDifference(int months) const
    {
        if (!m_format)
            return count(months, true);
        if (months == 0)
            return CoreText("LoanComparison", "the same month");
        return FillText(months > 0 ? CoreText("LoanComparison", "%1 later")
                                   : CoreText("LoanComparison", "%1 sooner"),
                        {ScheduleDurationText(std::abs(months))});
    }

private:
    const NumberFormat *m_format;
    const DateFormat &m_dates;
};

} // namespace

LoanFigures FiguresOf(const ScheduleInputs &loan)
{
    const ScheduleDocument document = ScheduleDocument::build(loan, NumberFormat::unitedStates());
    LoanFigures figures;
    figures.Payment = loan.Payment;
    figures.Extra = loan.Extra;
    figures.Count = document.Result.Totals.Count;
    figures.Payoff = document.Result.Totals.Payoff;
    figures.Interest = document.Result.Totals.Interest;
    figures.Paid = document.TotalPaid;
    const LoanDisclosure disclosure
        = document.Disclosure ? *document.Disclosure : DiscloseSchedule(document.Result);
    figures.Fees = disclosure.Fees;
    if (__builtin_add_overflow(figures.Fees, disclosure.Points, &figures.Fees))
        throw EOverflow();
    if (disclosure.AmountFinanced > 0)
        figures.Apr = disclosure.Apr.Percent;
    return figures;
}

std::vector<std::vector<std::string>> ComparisonTable(const std::vector<ComparedLoan> &loans,
                                                      const NumberFormat *format,
                                                      const DateFormat &dates)
{
    if (loans.empty() || loans.size() > 4)
        throw std::invalid_argument(CoreText("LoanComparison", "a comparison holds 1 to 4 loans"));
    // Without a format the table is for files: English in every language.
    const EnglishCoreText english(!format);
    std::vector<LoanFigures> figures;
    for (const ComparedLoan &loan : loans)
        figures.push_back(FiguresOf(loan.Loan));

    const Cells cells(format, dates);
    std::vector<std::vector<std::string>> rows {
        {""},
        {CoreText("LoanComparison", "Amount")},
        {CoreText("LoanComparison", "Rate")},
        {CoreText("LoanComparison", "Term")},
        {CoreText("LoanComparison", "Payment")},
        {CoreText("LoanComparison", "Extra payment")},
        {CoreText("LoanComparison", "Payments")},
        {CoreText("LoanComparison", "Payoff")},
        {CoreText("LoanComparison", "Total interest")},
        {CoreText("LoanComparison", "Total paid")},
        {CoreText("LoanComparison", "Fees")},
        {CoreText("LoanComparison", "APR")},
    };
    const ScheduleInputs &base = loans.front().Loan;
    const LoanFigures &first = figures.front();
    for (std::size_t i = 0; i < loans.size(); ++i) {
        const ScheduleInputs &in = loans[i].Loan;
        const LoanFigures &f = figures[i];
        const std::string values[] = {
            loans[i].Name,
            cells.money(in.Amount),
            cells.rate(in.Rate),
            cells.years(in.Years),
            cells.money(f.Payment),
            cells.money(f.Extra),
            cells.count(f.Count, false),
            cells.date(f.Payoff),
            cells.money(f.Interest),
            cells.money(f.Paid),
            cells.money(f.Fees),
            cells.apr(f.Apr),
        };
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(values[row]);
        if (i == 0)
            continue;
        const std::string differences[] = {
            CoreText("LoanComparison", "Difference"),
            cells.moneyDifference(difference(in.Amount, base.Amount)),
            cells.rateDifference(in.Rate - base.Rate),
            cells.yearsDifference(in.Years - base.Years),
            cells.moneyDifference(difference(f.Payment, first.Payment)),
            cells.moneyDifference(difference(f.Extra, first.Extra)),
            cells.count(f.Count - first.Count, true),
            cells.payoffDifference(monthsBetween(first.Payoff, f.Payoff)),
            cells.moneyDifference(difference(f.Interest, first.Interest)),
            cells.moneyDifference(difference(f.Paid, first.Paid)),
            cells.moneyDifference(difference(f.Fees, first.Fees)),
            cells.aprDifference(f.Apr, first.Apr),
        };
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(differences[row]);
    }
    return rows;
}
