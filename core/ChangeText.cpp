// SPDX-License-Identifier: MIT
// The words of changes during a loan.
#include "ChangeText.h"

#include "LoanSchedule.h"

#include <algorithm>
#include <numeric>

namespace {

const char *const MonthNames[]
    = {"January", "February", "March",     "April",   "May",      "June",
       "July",    "August",   "September", "October", "November", "December"};

} // namespace

std::string ChangeKindText(LoanChangeKind kind)
{
    switch (kind) {
    case LoanChangeKind::LumpSum:
        return "Lump sum";
    case LoanChangeKind::YearlyExtra:
        return "Yearly extra";
    case LoanChangeKind::RateChange:
        return "Rate change";
    case LoanChangeKind::PaymentHoliday:
        return "Payment holiday";
    case LoanChangeKind::InterestOnlyUntil:
        return "Interest only until";
    case LoanChangeKind::ExtraFrom:
        return "Extra from";
    case LoanChangeKind::ExtraUntil:
        return "Extra until";
    }
    return {};
}

std::string ChangeValueText(const LoanChange &change, const NumberFormat &format)
{
    switch (change.Kind) {
    case LoanChangeKind::LumpSum:
        return FormatCurrencyCents(change.Amount, format);
    case LoanChangeKind::YearlyExtra:
        return FormatCurrencyCents(change.Amount, format) + " each "
            + MonthNames[std::clamp(change.Date.Month, 1, 12) - 1];
    case LoanChangeKind::RateChange:
        return FormatRatePercent(change.Rate, format);
    default:
        return {};
    }
}

std::string ChangeEffectText(const ChangeEffect &effect)
{
    switch (effect.State) {
    case ChangeEffect::Status::Applies:
        return "Payment " + std::to_string(effect.Number);
    case ChangeEffect::Status::BeforeFirstPayment:
        return "Before the first payment: changes nothing";
    case ChangeEffect::Status::AfterPayoff:
        return "After the last payment: changes nothing";
    }
    return {};
}

std::string ScheduleRowNote(unsigned marks)
{
    static constexpr std::pair<unsigned, const char *> notes[] = {
        {ChangeMark::PaymentHoliday, "Payment holiday"},
        {ChangeMark::InterestOnly, "Interest only"},
        {ChangeMark::RateChange, "New rate"},
        {ChangeMark::LumpSum, "Lump sum"},
        {ChangeMark::YearlyExtra, "Yearly extra"},
        {ChangeMark::Recomputed, "Payment recomputed"},
    };
    std::string note;
    for (const auto &[bit, text] : notes) {
        if (!(marks & bit))
            continue;
        std::string part = text;
        if (!note.empty()) {
            note += "; ";
            part[0] = static_cast<char>(part[0] - 'A' + 'a');
        }
        note += part;
    }
    return note;
}

std::vector<ChangeLine> ChangeLines(const LoanChanges &changes,
                                    const std::vector<ChangeEffect> &effects,
                                    const NumberFormat &format)
{
    std::vector<std::size_t> order(changes.List.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return changes.List[a].Date < changes.List[b].Date;
    });
    std::vector<ChangeLine> lines;
    lines.reserve(order.size());
    for (const std::size_t i : order) {
        const LoanChange &change = changes.List[i];
        ChangeLine line;
        line.Date = change.Date;
        line.Kind = ChangeKindText(change.Kind);
        line.Value = ChangeValueText(change, format);
        if (i < effects.size())
            line.Effect = ChangeEffectText(effects[i]);
        line.Index = i;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> ChangeChoicesText(const LoanChanges &changes)
{
    std::vector<std::string> lines;
    if (changes.LowerPayment)
        lines.emplace_back("After each lump sum the payment is lowered; the loan ends on its date");
    if (changes.KeepPayment)
        lines.emplace_back("At a rate change the payment stays; the end date moves");
    return lines;
}
