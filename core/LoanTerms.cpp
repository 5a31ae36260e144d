// SPDX-License-Identifier: MIT
// The loan as the user (or the lender's contract) describes it.
#include "LoanTerms.h"

#include <algorithm>

namespace {

struct FrequencyInfo
{
    PaymentFrequency frequency;
    std::string_view keyword;
    int perYear;
    int monthlyShare; // the accelerated plans pay this share of the monthly payment
};

constexpr FrequencyInfo Frequencies[] = {
    {PaymentFrequency::Monthly, "monthly", 12, 1},
    {PaymentFrequency::SemiMonthly, "semi-monthly", 24, 1},
    {PaymentFrequency::Biweekly, "biweekly", 26, 1},
    {PaymentFrequency::Weekly, "weekly", 52, 1},
    {PaymentFrequency::Quarterly, "quarterly", 4, 1},
    {PaymentFrequency::SemiAnnual, "semi-annual", 2, 1},
    {PaymentFrequency::Annual, "annual", 1, 1},
    {PaymentFrequency::AcceleratedBiweekly, "accelerated-biweekly", 26, 2},
    {PaymentFrequency::AcceleratedWeekly, "accelerated-weekly", 52, 4},
};

struct CompoundingInfo
{
    InterestCompounding compounding;
    std::string_view keyword;
    int perYear; // compoundings a year; 0: with each payment, or by the day
    int daysInYear; // by the day only
};

constexpr CompoundingInfo Compoundings[] = {
    {InterestCompounding::PerPayment, "per-payment", 0, 0},
    {InterestCompounding::Monthly, "monthly", 12, 0},
    {InterestCompounding::SemiAnnual, "semi-annual", 2, 0},
    {InterestCompounding::Annual, "annual", 1, 0},
    {InterestCompounding::Daily365, "daily-365", 0, 365},
    {InterestCompounding::Daily360, "daily-360", 0, 360},
};

const FrequencyInfo &info(PaymentFrequency frequency)
{
    return Frequencies[static_cast<int>(frequency)];
}

const CompoundingInfo &info(InterestCompounding compounding)
{
    return Compoundings[static_cast<int>(compounding)];
}

} // namespace

int PaymentsPerYear(PaymentFrequency frequency)
{
    return info(frequency).perYear;
}

bool IsAccelerated(PaymentFrequency frequency)
{
    return info(frequency).monthlyShare > 1;
}

int MonthlyPaymentShare(PaymentFrequency frequency)
{
    return info(frequency).monthlyShare;
}

int CompoundingsPerYear(InterestCompounding compounding)
{
    return info(compounding).perYear;
}

bool IsDaily(InterestCompounding compounding)
{
    return info(compounding).daysInYear > 0;
}

int DaysInInterestYear(InterestCompounding compounding)
{
    return info(compounding).daysInYear;
}

std::string_view FrequencyKeyword(PaymentFrequency frequency)
{
    return info(frequency).keyword;
}

std::optional<PaymentFrequency> ParseFrequencyKeyword(std::string_view keyword)
{
    for (const FrequencyInfo &f : Frequencies)
        if (f.keyword == keyword)
            return f.frequency;
    return std::nullopt;
}

std::string_view CompoundingKeyword(InterestCompounding compounding)
{
    return info(compounding).keyword;
}

std::optional<InterestCompounding> ParseCompoundingKeyword(std::string_view keyword)
{
    for (const CompoundingInfo &c : Compoundings)
        if (c.keyword == keyword)
            return c.compounding;
    return std::nullopt;
}

CivilDate PaymentDate(PaymentFrequency frequency, const CivilDate &first, int index)
{
    // Floor division, so that index -1 (one period before the first payment) falls in the
    // month before.
    auto halves = [](int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); };
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return AddMonths(first, index);
    case PaymentFrequency::Quarterly:
        return AddMonths(first, 3 * index);
    case PaymentFrequency::SemiAnnual:
        return AddMonths(first, 6 * index);
    case PaymentFrequency::Annual:
        return AddMonths(first, 12 * index);
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return AddDays(first, 14LL * index);
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return AddDays(first, 7LL * index);
    case PaymentFrequency::SemiMonthly: {
        // Payments on d and d + 15 where the first falls in the first half of its month,
        // otherwise on d - 15 and d: the first payment is then the month's second.
        const int d = first.Day;
        const bool secondHalf = d > 15;
        const int monthIndex = secondHalf ? halves(index + 1) : halves(index);
        const bool onFirstDay = (index % 2 == 0);
        const int day = onFirstDay ? d : (secondHalf ? d - 15 : d + 15);
        const CivilDate month = AddMonths(CivilDate {first.Year, first.Month, 1}, monthIndex);
        return CivilDate {month.Year, month.Month,
                          std::min(day, DaysInMonth(month.Year, month.Month))};
    }
    }
    return first;
}

CivilDate EffectiveLoanDate(const LoanTerms &terms)
{
    return terms.LoanDate ? *terms.LoanDate : PaymentDate(terms.Frequency, terms.FirstPayment, -1);
}

int TermPayments(const LoanTerms &terms)
{
    return terms.Years * PaymentsPerYear(terms.Frequency);
}

Cents PeriodPayment(const LoanTerms &terms)
{
    const Cents share = MonthlyPaymentShare(terms.Frequency);
    if (share == 1)
        return terms.Payment;
    // Half away from zero on a payment of 0 or more.
    return terms.Payment / share + (2 * (terms.Payment % share) >= share ? 1 : 0);
}
