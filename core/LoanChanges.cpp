// SPDX-License-Identifier: MIT
// Changes during a loan: the list, its names and its checks.
#include "LoanChanges.h"

#include "CoreText.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

constexpr Cents MaxChangeCents = 9'000'000'000'000'000; // 9E15 cents, as the loan's inputs
constexpr NanoPercent MaxChangeRate = 9'000'000'000'000'000'000; // 9E9 %, as the loan's rate

constexpr std::array<std::pair<LoanChangeKind, std::string_view>, 7> kindNames {{
    {LoanChangeKind::LumpSum, "lump-sum"},
    {LoanChangeKind::YearlyExtra, "yearly-extra"},
    {LoanChangeKind::RateChange, "rate-change"},
    {LoanChangeKind::PaymentHoliday, "payment-holiday"},
    {LoanChangeKind::InterestOnlyUntil, "interest-only-until"},
    {LoanChangeKind::ExtraFrom, "extra-from"},
    {LoanChangeKind::ExtraUntil, "extra-until"},
}};

} // namespace

std::string_view LoanChangeKindName(LoanChangeKind kind)
{
    for (const auto &[k, name] : kindNames)
        if (k == kind)
            return name;
    return {};
}

std::optional<LoanChangeKind> LoanChangeKindFromName(std::string_view name)
{
    for (const auto &[kind, n] : kindNames)
        if (n == name)
            return kind;
    return std::nullopt;
}

std::vector<LoanChange> ChangesByDate(const std::vector<LoanChange> &list)
{
    std::vector<LoanChange> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const LoanChange &a, const LoanChange &b) { return a.Date < b.Date; });
    return sorted;
}

void CheckLoanChanges(const LoanChanges &changes)
{
    int interestOnly = 0;
    int extraFrom = 0;
    int extraUntil = 0;
    for (const LoanChange &change : changes.List) {
        if (!IsValidDate(change.Date))
            throw std::invalid_argument(
                CoreText("LoanChanges", "a change's date is not a valid date"));
        switch (change.Kind) {
        case LoanChangeKind::LumpSum:
        case LoanChangeKind::YearlyExtra:
            if (change.Amount <= 0 || change.Amount > MaxChangeCents)
                throw std::invalid_argument(
                    CoreText("LoanChanges", "a change's amount must be above 0"));
            break;
        case LoanChangeKind::RateChange:
            if (change.Rate < -MaxChangeRate || change.Rate > MaxChangeRate)
                throw std::invalid_argument(
                    CoreText("LoanChanges", "a new rate must lie within 9000000000 %"));
            break;
        case LoanChangeKind::InterestOnlyUntil:
            ++interestOnly;
            break;
        case LoanChangeKind::ExtraFrom:
            ++extraFrom;
            break;
        case LoanChangeKind::ExtraUntil:
            ++extraUntil;
            break;
        case LoanChangeKind::PaymentHoliday:
            break;
        }
    }
    if (interestOnly > 1 || extraFrom > 1 || extraUntil > 1)
        throw std::invalid_argument(CoreText(
            "LoanChanges", "interest only until, extra from and extra until can each be given once"));
}
