// SPDX-License-Identifier: MIT
// The loan schedule: a loan payment by payment in integer cents, with its totals and savings.
#pragma once

#include "LoanTerms.h"
#include "NumberFormat.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// `value` rounded half away from zero to the cent. Raises EOverflow outside ±9E15 cents.
Cents CentsFromValue(long double value);
/// `value` (annual percent) rounded half away from zero to 9 decimals. Raises EOverflow
/// outside ±9E9 percent.
NanoPercent NanoPercentFromValue(long double value);
/// The largest amount of cents a schedule's input may be: 9E15 cents.
inline constexpr Cents MaxScheduleCents = 9'000'000'000'000'000;

/// A plain decimal as ParsePlainDecimal reads it.
struct PlainDecimal
{
    std::int64_t Scaled = 0; ///< the value in units of 10^-decimals, rounded half away from 0
    bool Negative = false; ///< written with "-", also where it rounds to 0 ("-0.001")
    bool Exact = true; ///< no digit other than 0 was rounded away
};

/// The one rule for every number the schedule reads from text (the tool's options, the loan
/// file): an optional "+" or "-", then digits with at most one "." among or around them, and
/// nothing else (no exponent, no space, no grouping). Further decimals than `decimals` round
/// half away from zero. Nothing where the text is not of that form or its magnitude is beyond
/// `limit` units.
std::optional<PlainDecimal> ParsePlainDecimal(std::string_view text, int decimals,
                                              std::int64_t limit);

/// A decimal text ("8.75", "-0.5", "1e-3" is refused) read exactly, more than 9 decimals
/// rounded half away from zero; nothing where the text is not a plain decimal or out of range.
std::optional<NanoPercent> ParseNanoPercent(std::string_view text);
/// A decimal text read exactly to the cent, more than 2 decimals rounded half away from zero;
/// nothing where the text is not a plain decimal or lies beyond ±9E15 cents.
std::optional<Cents> ParseCents(std::string_view text);
/// "-1234.50": plain, "." and exactly two decimals, no grouping (the tool's tsv and csv).
std::string FormatPlainCents(Cents cents);
/// FormatPlainCents(cents) added to the end of `out`.
void AppendPlainCents(std::string &out, Cents cents);
/// The most characters FormatPlainCents writes: a sign, 17 digits, the point and two decimals.
inline constexpr std::size_t PlainCentsRoom = 21;
/// FormatPlainCents(cents) written from `to`, which has room for PlainCentsRoom characters;
/// returns the end of the text.
char *WritePlainCents(char *to, Cents cents);

/// A currency amount in `format`, exact to the cent whatever its size: two decimals, every
/// thousands group, the symbol placed by the format's patterns ("$1,234.50", "($5.00)",
/// "1.234,50 €"); never in scientific notation.
std::string FormatCurrencyCents(Cents cents, const NumberFormat &format);
/// FormatCurrencyCents(cents, format) added to the end of `out`, with no string made on the way.
void AppendCurrencyCents(std::string &out, Cents cents, const NumberFormat &format);

/// FormatCurrencyCents for many amounts of one format, the format's pieces looked up once: what
/// an amount takes (in bytes, and in characters shown) before it is written, and the amount
/// written in place. It keeps views of `format`'s texts, which must outlive it.
class CurrencyCentsWriter
{
public:
    explicit CurrencyCentsWriter(const NumberFormat &format);

    struct Size
    {
        std::size_t Bytes = 0;
        std::size_t Shown = 0; ///< the characters: the bytes less those continuing a character
    };
    /// What FormatCurrencyCents(cents, format) takes.
    Size size(Cents cents) const;
    /// The most bytes an amount takes.
    std::size_t room() const { return m_room; }
    /// FormatCurrencyCents(cents, format) written from `to`, which has room for size(cents).Bytes
    /// characters (room() for any amount); returns the end of the text.
    char *write(char *to, Cents cents) const;
    /// The same text flush right in `width` characters (at least size(cents).Shown): `to` is
    /// moved on by the characters it lacks, which are left as they are, and the text written
    /// after them; returns its end.
    char *writeRight(char *to, std::size_t width, Cents cents) const;

private:
    // The characters of a layout before or after the number, the symbol in place of its '$';
    // held here where they are few (every usual format), otherwise written from the layout.
    struct Piece
    {
        const char *Begin = nullptr;
        const char *End = nullptr;
        std::size_t Bytes = 0;
        std::size_t Shown = 0;
        bool Held = false;
        char Text[22] = {};
    };
    // An amount taken apart: its sign (1 below 0), magnitude, whole digits and separators.
    struct Parts
    {
        int Sign;
        std::uint64_t Magnitude;
        std::size_t Digits;
        std::size_t Separators;
    };
    Parts partsOf(Cents cents) const;
    char *writePiece(char *to, const Piece &piece) const;
    char *writeParts(char *to, const Parts &parts) const;

    std::string_view m_symbol;
    std::string_view m_separator;
    std::string_view m_point;
    std::size_t m_separatorShown = 0;
    std::size_t m_fixedBytes[2] = {}; // by sign: the pieces, the point, the two decimals
    std::size_t m_fixedShown[2] = {};
    Piece m_before[2];
    Piece m_after[2];
    std::size_t m_room = 0;
};
/// An annual rate as the user reads it: the shortest of 0 to 9 decimals that holds it exactly,
/// with the format's decimal point and a percent sign ("8.75%", "-0.5%", "7%").
std::string FormatRatePercent(NanoPercent rate, const NumberFormat &format);

/// The terms the schedule is laid out from (the name its first callers knew it by).
using ScheduleInputs = LoanTerms;

/// The lowest annual rate a monthly schedule takes is above this: -1200 % a year is -100 % a
/// month. Other plans and compoundings have their own (see LoanTerms::Compounding).
inline constexpr NanoPercent LowestScheduleRate = -1200 * NanoPercent {1'000'000'000};
/// The rate that the terms' rate must be above: -100 % of one period (-100 * p % with each
/// payment, -100 * m % for m compoundings a year); nothing by the day, where the days of each
/// period decide (BuildSchedule refuses a period that takes more than the whole balance).
std::optional<NanoPercent> LowestRateOf(const LoanTerms &terms);
/// The last day a payment may fall on: every date the program writes it can read back.
inline constexpr CivilDate LastPaymentDay {9999, 12, 31};

/// Why `inputs` cannot be laid out, in words for the user ("the term must be 1 to 999
/// years"), or nothing where they can: the ranges of LoanTerms, the loan date before the first
/// payment, and every payment of the term on or before LastPaymentDay.
std::optional<std::string> ScheduleInputsProblem(const ScheduleInputs &inputs);
/// The latest first payment date whose term of `years` under `frequency` ends on or before
/// LastPaymentDay.
CivilDate LatestFirstPayment(int years, PaymentFrequency frequency = PaymentFrequency::Monthly);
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

/// One payment (or, in ScheduleByYear, one loan year; in ScheduleByCalendarYear, one calendar
/// year) of the schedule. All amounts in cents.
struct ScheduleRow
{
    int Number = 0; ///< 1-based payment (or loan year) index; the year itself by calendar year
    CivilDate Date; ///< the payment date (a year's last payment date)
    /// The regular payment made; the first includes the odd days' interest, the last settles
    /// the balance.
    Cents Payment = 0;
    Cents Interest = 0; ///< negative under a negative rate
    Cents Principal = 0; ///< Payment + Extra - Interest
    Cents Extra = 0;
    Cents Balance = 0; ///< owed after this payment
    NanoPercent Rate = 0; ///< the annual rate of this payment's interest (a year's: its last)
    unsigned Marks = 0; ///< ChangeMark bits: what changed at this payment (a year's: at any)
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

/// What the prepayments (the extra, lump sums and yearly extras) save against the same loan
/// without them, with the same rate changes, payment holidays and interest-only payments.
struct ScheduleSavings
{
    int PaymentsSaved = 0; ///< payments
    Cents InterestSaved = 0;
};

struct Schedule
{
    /// The terms it was laid out from; under them each row is one payment (a month under
    /// monthly payments).
    LoanTerms Terms;
    std::vector<ScheduleRow> Months;
    ScheduleTotals Totals;
    /// The day the money was paid out: the terms' loan date, or one period before the first
    /// payment. The payment stream is then the rows' Payment + Extra on their dates.
    CivilDate LoanDate;
    Cents RegularPayment = 0; ///< each payment before the odd days and the last one's settling
    /// Days by which the first period is longer (above 0) or shorter (below 0) than a regular
    /// one, and their simple interest, already in the first row; 0 under interest by the day.
    long long OddDays = 0;
    Cents OddDaysInterest = 0;
    /// A payment that was made (with its extras) did not cover its interest, so the balance
    /// grew and the last payment repays it (a balloon). Without changes, the first payment
    /// decides.
    bool PaymentBelowInterest = false;
    /// Only where there are prepayments, and not where the loan without them cannot be laid
    /// out (its balloon leaves the 64-bit range of cents while the loan with them does not).
    std::optional<ScheduleSavings> Savings;
    /// Where each change of Terms.Changes took effect, in the list's order.
    std::vector<ChangeEffect> ChangeEffects;
};

/// Lays the loan out payment by payment. For payment k on PaymentDate(k - 1): interest
/// I = round_half_away(B(k-1) * i) to the cent for the periodic rate i (PeriodicRate), or by
/// the day B(k-1) * rate / 100 * days / 365 (or 360), days counted from the previous payment
/// (from the loan date for the first); the first also carries the odd days' interest, which its
/// payment carries too. Due D = B(k-1) + I; payment min(PeriodPayment, D); extra
/// min(Extra, D - payment); the term's last payment is D - extra, so that it settles what is
/// left. The schedule ends at the first payment whose balance is 0. Raises
/// std::invalid_argument for terms outside their ranges (the reason in what()), EOverflow where
/// an interest, a balance or a total leaves the 64-bit range of cents.
///
/// The changes during the loan (terms.Changes, see LoanChanges.h): each payment's interest at
/// the rate of its date; lump sums, yearly extras and the extra (within its range) paid
/// together, at most what is due after the regular payment; a payment holiday pays nothing and
/// adds its interest to the balance; interest-only payments pay the period's interest (0 where
/// it is negative). The payment is recomputed with LevelPayment for the rest of the term after
/// a holiday, at a rate change (unless KeepPayment), at the end of interest-only payments and
/// after a lump sum (with LowerPayment). A holiday on the term's last payment adds one payment
/// to the term. With KeepPayment after a rate change the loan runs past its term while its
/// payments repay principal (up to 999 years of payments and LastPaymentDay); otherwise the
/// term's last payment settles.
Schedule BuildSchedule(const LoanTerms &terms);
/// The totals of BuildSchedule(terms) alone, without its rows and savings (for searches that
/// lay a loan out many times).
ScheduleTotals ScheduleTotalsOnly(const LoanTerms &terms);

/// The payment to put in LoanTerms::Payment where the user names none: the level payment
/// A * i / (1 - (1 + i)^-n) for n = Years * p payments, rounded half away from zero to the cent
/// (by the day with i = rate / (100 p)); for an accelerated plan the monthly payment of the same
/// loan and compounding (which PeriodPayment halves or quarters). Ignores Payment and Extra.
/// Raises what BuildSchedule raises for the amount, the term and the rate; EOverflow beyond the
/// cents.
Cents DefaultPayment(const LoanTerms &terms);

/// One row per loan year of PaymentsPerYear payments: the year's index, its last payment date,
/// its sums and the balance at its end, the rate of its last payment and the marks of all.
std::vector<ScheduleRow> ScheduleByYear(const Schedule &schedule);

/// One row per calendar year of the payment dates (what tax statements report): Number is the
/// year (2027), Date the year's last payment date, then its sums and the balance at its end.
std::vector<ScheduleRow> ScheduleByCalendarYear(const Schedule &schedule);

/// One payment plan of a loan, for comparing the plans side by side.
struct PlanComparison
{
    PaymentFrequency Frequency = PaymentFrequency::Monthly;
    Cents Payment = 0; ///< each payment (PeriodPayment)
    int Count = 0; ///< payments made
    CivilDate Payoff; ///< the last payment's date
    Cents Interest = 0; ///< total interest
    Cents Saved = 0; ///< interest saved against the monthly plan (0 for it, below 0 for more)
};

/// The plans that ComparePlans lays side by side, in its order.
inline constexpr std::array<PaymentFrequency, 6> ComparedPlans {
    PaymentFrequency::Monthly,  PaymentFrequency::SemiMonthly,
    PaymentFrequency::Biweekly, PaymentFrequency::AcceleratedBiweekly,
    PaymentFrequency::Weekly,   PaymentFrequency::AcceleratedWeekly,
};

/// The loan of `terms` under each of ComparedPlans, everything else the same (rate,
/// compounding, first payment date, loan date where one is given, extra with each payment).
/// The terms' own plan keeps its payment; where the terms pay monthly or accelerated, their
/// Payment is the monthly payment of the monthly and accelerated rows too; every other plan pays
/// its DefaultPayment. Raises what BuildSchedule raises.
std::vector<PlanComparison> ComparePlans(const LoanTerms &terms);
