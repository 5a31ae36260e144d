// SPDX-License-Identifier: MIT
// The words of changes during a loan.
#include "ChangeText.h"

#include "CoreText.h"
#include "LoanSchedule.h"

#include <algorithm>
#include <numeric>

namespace {

const char *const MonthNames[] = {
    CORE_TEXT_NOOP("ChangeText", "January"),  CORE_TEXT_NOOP("ChangeText", "February"),
    CORE_TEXT_NOOP("ChangeText", "March"),    CORE_TEXT_NOOP("ChangeText", "April"),
    CORE_TEXT_NOOP("ChangeText", "May"),      CORE_TEXT_NOOP("ChangeText", "June"),
    CORE_TEXT_NOOP("ChangeText", "July"),     CORE_TEXT_NOOP("ChangeText", "August"),
    CORE_TEXT_NOOP("ChangeText", "September"), CORE_TEXT_NOOP("ChangeText", "October"),
    CORE_TEXT_NOOP("ChangeText", "November"), CORE_TEXT_NOOP("ChangeText", "December")};

} // namespace

std::string ChangeKindText(LoanChangeKind kind)
{
    switch (kind) {
    case LoanChangeKind::LumpSum:
        return CoreText("ChangeText", "Lump sum");
    case LoanChangeKind::YearlyExtra:
        return CoreText("ChangeText", "Yearly extra");
    case LoanChangeKind::RateChange:
        return CoreText("ChangeText", "Rate change");
    case LoanChangeKind::PaymentHoliday:
        return CoreText("ChangeText", "Payment holiday");
    case LoanChangeKind::InterestOnlyUntil:
        return CoreText("ChangeText", "Interest only until");
    case LoanChangeKind::ExtraFrom:
        return CoreText("ChangeText", "Extra from");
    case LoanChangeKind::ExtraUntil:
        return CoreText("ChangeText", "Extra until");
    }
    return {};
}

std::string ChangeValueText(const LoanChange &change, const NumberFormat &format)
{
    switch (change.Kind) {
    case LoanChangeKind::LumpSum:
        return FormatCurrencyCents(change.Amount, format);
    case LoanChangeKind::YearlyExtra:
        return FillText(CoreText("ChangeText", "%1 each %2", "amount each month"),
                        {FormatCurrencyCents(change.Amount, format),
                         CoreText("ChangeText",
                                  MonthNames[std::clamp(change.Date.Month, 1, 12) - 1])});
    case LoanChangeKind::RateChange:
        return FormatRatePercent(change.Rate, format);
    default:
        return {};
    }
}

std::string ChangeEffectText(const ChangeEffect &effect, ChangeTextPlace place)
{
    const bool alone = place == ChangeTextPlace::Alone;
    switch (effect.State) {
    case ChangeEffect::Status::Applies:
        return FillText(alone ? CoreText("ChangeText", "Payment %1", "where a change applies")
                              : CoreText("ChangeText", "payment %1", "where a change applies"),
                        {std::to_string(effect.Number)});
    case ChangeEffect::Status::BeforeFirstPayment:
        return alone ? CoreText("ChangeText", "Before the first payment: changes nothing")
                     : CoreText("ChangeText", "before the first payment: changes nothing");
    case ChangeEffect::Status::AfterPayoff:
        return alone ? CoreText("ChangeText", "After the last payment: changes nothing")
                     : CoreText("ChangeText", "after the last payment: changes nothing");
    }
    return {};
}

std::string ScheduleRowNote(unsigned marks)
{
    // Each note as it begins the text and as it follows another ("Lump sum; payment
    // recomputed"): German keeps its nouns' capitals, so the two are translated apart.
    struct Note
    {
        unsigned Bit;
        const char *First;
        const char *Later;
    };
    static constexpr Note notes[] = {
        {ChangeMark::PaymentHoliday, CORE_TEXT_NOOP("ChangeText", "Payment holiday"),
         CORE_TEXT_NOOP("ChangeText", "payment holiday")},
        {ChangeMark::InterestOnly, CORE_TEXT_NOOP("ChangeText", "Interest only"),
         CORE_TEXT_NOOP("ChangeText", "interest only")},
        {ChangeMark::RateChange, CORE_TEXT_NOOP("ChangeText", "New rate"),
         CORE_TEXT_NOOP("ChangeText", "new rate")},
        {ChangeMark::LumpSum, CORE_TEXT_NOOP("ChangeText", "Lump sum"),
         CORE_TEXT_NOOP("ChangeText", "lump sum")},
        {ChangeMark::YearlyExtra, CORE_TEXT_NOOP("ChangeText", "Yearly extra"),
         CORE_TEXT_NOOP("ChangeText", "yearly extra")},
        {ChangeMark::Recomputed, CORE_TEXT_NOOP("ChangeText", "Payment recomputed"),
         CORE_TEXT_NOOP("ChangeText", "payment recomputed")},
    };
    std::string note;
    for (const Note &n : notes) {
        if (!(marks & n.Bit))
            continue;
        if (!note.empty())
            note += "; ";
        note += CoreText("ChangeText", note.empty() ? n.First : n.Later);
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
        lines.push_back(CoreText("ChangeText",
                                 "After each lump sum the payment is lowered; the loan ends on "
                                 "its date"));
    if (changes.KeepPayment)
        lines.push_back(
            CoreText("ChangeText", "At a rate change the payment stays; the end date moves"));
    return lines;
}
