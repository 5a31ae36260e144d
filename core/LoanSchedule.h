// SPDX-License-Identifier: MIT
// The loan schedule: a loan month by month in integer cents, with its totals and savings.
#pragma once

#include "NumberFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A day of the proleptic Gregorian calendar.
struct CivilDate
{
    int Year = 1970;
    int Month = 1; ///< 1..12
    int Day = 1; ///< 1..31

    friend bool operator==(const CivilDate &, const CivilDate &) = default;
};

/// The date `months` months after `first`, on `first`'s day of the month or the month's last
/// day where that month is shorter (31 January + 1 month is 28 or 29 February).
CivilDate AddMonths(const CivilDate &first, int months);

/// "YYYY-MM-DD", or nothing where `text` is not a valid date of years 1..9999 in that form.
std::optional<CivilDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(const CivilDate &date);

/// An annual rate in percent held exactly as billionths of a percent (8.75 % is 8'750'000'000).
using NanoPercent = std::int64_t;
/// An amount of money in cents.
using Cents = std::int64_t;

/// `value` rounded half away from zero to the cent. Raises EOverflow outside ±9E15 cents.
Cents CentsFromValue(long double value);
/// `value` (annual percent) rounded half away from zero to 9 decimals. Raises EOverflow
/// outside ±9E9 percent.
NanoPercent NanoPercentFromValue(long double value);
/// A decimal text ("8.75", "-0.5", "1e-3" is refused) read exactly, more than 9 decimals
/// rounded half away from zero; nothing where the text is not a plain decimal or out of range.
std::optional<NanoPercent> ParseNanoPercent(std::string_view text);
/// A decimal text read exactly to the cent, more than 2 decimals rounded half away from zero;
/// nothing where the text is not a plain decimal or lies beyond ±9E15 cents.
std::optional<Cents> ParseCents(std::string_view text);
/// "-1234.50": plain, "." and exactly two decimals, no grouping (the tool's tsv and csv).
std::string FormatPlainCents(Cents cents);

/// A currency amount in `format`, exact to the cent whatever its size: two decimals, every
/// thousands group, the symbol placed by the format's patterns ("$1,234.50", "($5.00)",
/// "1.234,50 €"); never in scientific notation.
std::string FormatCurrencyCents(Cents cents, const NumberFormat &format);
/// An annual rate as the user reads it: the shortest of 0 to 9 decimals that holds it exactly,
/// with the format's decimal point and a percent sign ("8.75%", "-0.5%", "7%").
std::string FormatRatePercent(NanoPercent rate, const NumberFormat &format);

/// One loan to lay out month by month.
struct ScheduleInputs
{
    Cents Amount = 0; ///< above 0
    NanoPercent Rate = 0; ///< annual percent above -1200 %; zero and negative rates are allowed
    int Years = 30; ///< 1..999; the term is Years * 12 months
    Cents Payment = 0; ///< the monthly payment, 0 or more; with Extra, above 0
    Cents Extra = 0; ///< an extra payment each month, 0 or more
    CivilDate FirstPayment; ///< the date of payment 1, a valid date of years 1..9999

    friend bool operator==(const ScheduleInputs &, const ScheduleInputs &) = default;
};

/// The lowest annual rate a schedule takes is above this: -1200 % a year is -100 % a month.
inline constexpr NanoPercent LowestScheduleRate = -1200 * NanoPercent {1'000'000'000};
/// The last day a payment may fall on: every date the program writes it can read back.
inline constexpr CivilDate LastPaymentDay {9999, 12, 31};

/// Why `inputs` cannot be laid out, in words for the user ("the term must be 1 to 999
/// years"), or nothing where they can: the ranges of ScheduleInputs, and every payment of the
/// term on or before LastPaymentDay.
std::optional<std::string> ScheduleInputsProblem(const ScheduleInputs &inputs);
/// The latest first payment date whose term of `years` ends on or before LastPaymentDay.
CivilDate LatestFirstPayment(int years);
/// The first payment date a new schedule starts with: the first day of the month after `today`.
CivilDate DefaultFirstPayment(const CivilDate &today);
/// Today in the local time zone.
CivilDate LocalToday();

/// The schedule of a loan the grid shows (amount, rate as annual percent, whole years, monthly
/// payment), with no extra payment and the default first payment: rounded to the cent and to
/// 9 decimals of a percent. Raises std::invalid_argument for a term that is not 1..999 whole
/// years, EOverflow for an amount beyond the cents the schedule holds.
ScheduleInputs ScheduleInputsOfLoan(long double amount, long double rate, double years,
                                    long double payment, const CivilDate &firstPayment);

/// One month (or, in ScheduleByYear, one year) of the schedule. All amounts in cents.
struct ScheduleRow
{
    int Number = 0; ///< 1-based month (or year) index
    CivilDate Date; ///< the payment date (a year's last payment date)
    Cents Payment = 0; ///< the regular payment made; the last month's settles the balance
    Cents Interest = 0; ///< negative under a negative rate
    Cents Principal = 0; ///< Payment + Extra - Interest
    Cents Extra = 0;
    Cents Balance = 0; ///< owed after this payment
};

struct ScheduleTotals
{
    Cents Payments = 0; ///< sum of Payment (without the extra)
    Cents Interest = 0;
    Cents Principal = 0; ///< always the amount
    Cents Extra = 0;
    int Count = 0; ///< number of payments
    CivilDate Payoff; ///< the last payment's date
};

/// What an extra payment saves against the same loan without it.
struct ScheduleSavings
{
    int PaymentsSaved = 0; ///< months
    Cents InterestSaved = 0;
};

struct Schedule
{
    std::vector<ScheduleRow> Months;
    ScheduleTotals Totals;
    /// The first month's payment (with the extra) did not cover its interest, so the balance
    /// grew and the last payment repays it (a balloon).
    bool PaymentBelowInterest = false;
    /// Only where Extra is above 0, and not where the loan without the extra cannot be laid
    /// out (its balloon leaves the 64-bit range of cents while the loan with the extra does not).
    std::optional<ScheduleSavings> Savings;
};

/// Lays the loan out month by month. For month k: interest I = B(k-1) * rate / 1200 rounded
/// half away from zero to the cent, computed exactly; due D = B(k-1) + I; payment
/// min(Payment, D); extra min(Extra, D - payment); in the term's last month the payment is
/// D - extra, so that it settles what is left. The schedule ends at the first month whose
/// balance is 0. Raises std::invalid_argument for inputs outside the ranges above, EOverflow
/// where an interest, a balance or a total leaves the 64-bit range of cents (a balloon growing
/// for centuries at a high rate).
Schedule BuildSchedule(const ScheduleInputs &inputs);

/// One row per year of `schedule`: the year's index, its last payment date, its sums and the
/// balance at its end.
std::vector<ScheduleRow> ScheduleByYear(const Schedule &schedule);
