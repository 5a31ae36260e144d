// SPDX-License-Identifier: MIT
// The loan as the user (or the lender's contract) describes it: one plain struct that the
// schedule window, the command-line tool and a loan file all fill.
#pragma once

#include "Amounts.h"
#include "CivilDate.h"
#include "LoanChanges.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// How often the borrower pays. The accelerated plans pay every two weeks half (weekly a
/// quarter) of the monthly payment of the same loan, which comes to one more monthly payment a
/// year, so they end years sooner.
enum class PaymentFrequency {
    Monthly, ///< 12 a year, on the first payment's day of the month (as the grid's loans)
    SemiMonthly, ///< 24 a year, on day d and d + 15 of each month (d - 15 and d where d > 15)
    Biweekly, ///< 26 a year, every 14 days
    Weekly, ///< 52 a year, every 7 days
    Quarterly, ///< 4 a year, every 3 months
    SemiAnnual, ///< 2 a year, every 6 months
    Annual, ///< 1 a year
    AcceleratedBiweekly, ///< every 14 days, half the monthly payment
    AcceleratedWeekly, ///< every 7 days, a quarter of the monthly payment
};

/// How the annual rate turns into the interest of one period.
enum class InterestCompounding {
    PerPayment, ///< the rate / (100 p) each period, for p payments a year (the grid's loans)
    Monthly, ///< compounded 12 times a year
    SemiAnnual, ///< twice a year (fixed-rate mortgages in Canada)
    Annual, ///< once a year
    Daily365, ///< simple interest by the day: balance * rate / 100 * days / 365
    Daily360, ///< the same over a 360-day year
};

/// Every plan and every compounding, in the order the window and the tool list them.
inline constexpr std::array<PaymentFrequency, 9> AllPaymentFrequencies {
    PaymentFrequency::Monthly,
    PaymentFrequency::SemiMonthly,
    PaymentFrequency::Biweekly,
    PaymentFrequency::Weekly,
    PaymentFrequency::Quarterly,
    PaymentFrequency::SemiAnnual,
    PaymentFrequency::Annual,
    PaymentFrequency::AcceleratedBiweekly,
    PaymentFrequency::AcceleratedWeekly,
};
inline constexpr std::array<InterestCompounding, 6> AllCompoundings {
    InterestCompounding::PerPayment, InterestCompounding::Monthly,  InterestCompounding::SemiAnnual,
    InterestCompounding::Annual,     InterestCompounding::Daily365, InterestCompounding::Daily360,
};

/// Payments a year: 12, 24, 26, 52, 4, 2, 1, 26, 52.
int PaymentsPerYear(PaymentFrequency frequency);
/// Every two weeks or weekly paying a share of the monthly payment.
bool IsAccelerated(PaymentFrequency frequency);
/// 2 for the accelerated two-week plan, 4 for the accelerated weekly one, otherwise 1.
int MonthlyPaymentShare(PaymentFrequency frequency);
/// Compounding periods a year (12, 2, 1); 0 for PerPayment and the daily kinds.
int CompoundingsPerYear(InterestCompounding compounding);
/// Interest counted by the day (365 or 360 days a year).
bool IsDaily(InterestCompounding compounding);
/// 365 or 360 for the daily kinds; 0 otherwise.
int DaysInInterestYear(InterestCompounding compounding);

/// The plain keywords that the tool's options and the loan file use: "monthly", "semi-monthly",
/// "biweekly", "weekly", "quarterly", "semi-annual", "annual", "accelerated-biweekly",
/// "accelerated-weekly"; and "per-payment", "monthly", "semi-annual", "annual", "daily-365",
/// "daily-360". Parsing is exact (lower case, no spaces).
std::string_view FrequencyKeyword(PaymentFrequency frequency);
std::optional<PaymentFrequency> ParseFrequencyKeyword(std::string_view keyword);
std::string_view CompoundingKeyword(InterestCompounding compounding);
std::optional<InterestCompounding> ParseCompoundingKeyword(std::string_view keyword);

/// One loan, as lenders write it. Every default gives the grid's loan: monthly payments, the
/// rate compounded with each payment, the money paid out one month before the first payment.
struct LoanTerms
{
    Cents Amount = 0; ///< the amount paid out, above 0
    NanoPercent Rate = 0; ///< annual percent; zero and negative rates are allowed (see below)
    int Years = 30; ///< 1..999; the term is Years * PaymentsPerYear(Frequency) payments
    /// Each payment, 0 or more (with Extra, together above 0). Under an accelerated plan this is
    /// the *monthly* payment of the loan; each payment is its half or quarter, rounded half away
    /// from zero. DefaultPayment() gives the level payment where the user names none.
    Cents Payment = 0;
    Cents Extra = 0; ///< an extra payment with each payment, 0 or more
    CivilDate FirstPayment; ///< the date of payment 1, a valid date of years 1..9999
    PaymentFrequency Frequency = PaymentFrequency::Monthly;
    /// The rate must stay above -100 % of a period: above -100 * p % with each payment
    /// (-1200 % monthly), above -100 * m % for m compoundings a year; by the day, no period may
    /// take more than the whole balance.
    InterestCompounding Compounding = InterestCompounding::PerPayment;
    /// The day the money is paid out, before FirstPayment; nothing means one period before it.
    /// Days between this and one period before the first payment ("odd days") carry simple
    /// interest of Amount * Rate / 100 * days / 365, added to (or, for a short first period,
    /// taken from) the first interest and the first payment. By the day, the first period simply
    /// counts its days from here.
    std::optional<CivilDate> LoanDate;
    /// Fees paid when the money is paid out, 0 or more: part of the finance charge, taken from
    /// the amount financed.
    Cents Fees = 0;
    /// Points paid when the money is paid out, in percent of Amount (0 to 100): Amount *
    /// Points / 100 rounded half away from zero to the cent, counted as the fees are.
    NanoPercent Points = 0;
    /// What changes during the loan: lump sums, yearly extras, rate changes, payment holidays,
    /// interest-only payments, the extra's range (see LoanChanges.h). None by default.
    LoanChanges Changes;

    friend bool operator==(const LoanTerms &, const LoanTerms &) = default;
};

/// The date of payment `index + 1` (`index` from 0) under `frequency` from `first`: monthly,
/// quarterly, twice a year and yearly every 1, 3, 6, 12 months on `first`'s day (clamped to the
/// month's end); every 14 or 7 days; twice a month on `first`'s day d and d + 15 (d - 15 and d
/// where d > 15), each clamped to the month's end. Index -1 is one period before the first
/// payment: the loan date where the terms name none.
CivilDate PaymentDate(PaymentFrequency frequency, const CivilDate &first, int index);

/// The terms' loan date: LoanDate, or one period before the first payment.
CivilDate EffectiveLoanDate(const LoanTerms &terms);

/// The payments of the full term: Years * PaymentsPerYear(Frequency).
int TermPayments(const LoanTerms &terms);

/// Each regular payment: Payment, or under an accelerated plan Payment / 2 or / 4 rounded half
/// away from zero to the cent.
Cents PeriodPayment(const LoanTerms &terms);
