// SPDX-License-Identifier: MIT
// Loans side by side, with their differences to the first.
#include "LoanComparison.h"

#include "Errors.h"
#include "NumberFormat.h"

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

std::string duration(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    auto count = [](int n, const char *one, const char *many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    if (years == 0)
        return count(rest, "month", "months");
    if (rest == 0)
        return count(years, "year", "years");
    return count(years, "year", "years") + " and " + count(rest, "month", "months");
}

// The cells of one loan, or of its difference to `first` where `first` is given.
class Cells
{
public:
    explicit Cells(const NumberFormat *format)
        : m_format(format)
    { }

    std::string money(Cents value) const
    {
        return m_format ? FormatCurrencyCents(value, *m_format) : FormatPlainCents(value);
    }
    std::string moneyDifference(Cents value) const
    {
        if (!m_format)
            return FormatPlainCents(value);
        return value > 0 ? "+" + money(value) : money(value);
    }
    std::string rate(NanoPercent value) const
    {
        if (m_format)
            return FormatRatePercent(value, *m_format);
        std::string text = FormatRatePercent(value, NumberFormat::unitedStates());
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
        return m_format ? duration(value * 12) : std::to_string(value);
    }
    std::string yearsDifference(int value) const
    {
        if (!m_format)
            return count(value, true);
        if (value == 0)
            return "the same";
        return duration(std::abs(value) * 12) + (value > 0 ? " longer" : " shorter");
    }
    std::string date(const CivilDate &value) const { return FormatIsoDate(value); }
    std::string payoffDifference(int months) const
    {
        if (!m_format)
            return count(months, true);
        if (months == 0)
            return "the same month";
        return duration(std::abs(months)) + (months > 0 ? " later" : " sooner");
    }

private:
    const NumberFormat *m_format;
};

} // namespace

LoanFigures FiguresOf(const ScheduleInputs &loan)
{
    const Schedule schedule = BuildSchedule(loan);
    LoanFigures figures;
    figures.Payment = loan.Payment;
    figures.Extra = loan.Extra;
    figures.Count = schedule.Totals.Count;
    figures.Payoff = schedule.Totals.Payoff;
    figures.Interest = schedule.Totals.Interest;
    if (__builtin_add_overflow(schedule.Totals.Payments, schedule.Totals.Extra, &figures.Paid))
        throw EOverflow();
    return figures;
}

std::vector<std::vector<std::string>> ComparisonTable(const std::vector<ComparedLoan> &loans,
                                                      const NumberFormat *format)
{
    if (loans.empty() || loans.size() > 4)
        throw std::invalid_argument("a comparison holds 1 to 4 loans");
    std::vector<LoanFigures> figures;
    for (const ComparedLoan &loan : loans)
        figures.push_back(FiguresOf(loan.Loan));

    const Cells cells(format);
    std::vector<std::vector<std::string>> rows {
        {""},           {"Amount"},  {"Rate"},
        {"Term"},       {"Payment"}, {"Extra payment"},
        {"Payments"},   {"Payoff"},  {"Total interest"},
        {"Total paid"}, {"Fees"},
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
        };
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(values[row]);
        if (i == 0)
            continue;
        const std::string differences[] = {
            "Difference",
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
        };
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(differences[row]);
    }
    return rows;
}
