// SPDX-License-Identifier: MIT
// ratemesh-table's options: what the command line asks for, read and checked.
#include "ToolOptions.h"

#include "CalcModes.h"
#include "CoreText.h"
#include "Utf8.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <tuple>

// The help, section by section: each is translated on its own, so that a new option leaves the
// other sections' translations standing. The sections are joined by an empty line.
const char *const HelpSections[] = {
    CORE_TEXT_NOOP("Tool", R"help(Usage: ratemesh-table [OPTION]...
  or:  ratemesh-table --schedule [--loan X] [--years N] [--rate R] [--payment P] [--extra E]
                      [--first-payment YYYY-MM-DD] [--by-year] [--format text|tsv|csv]
                      [--frequency monthly|semi-monthly|biweekly|weekly|quarterly|semi-annual|annual|accelerated-biweekly|accelerated-weekly]
                      [--compounding per-payment|monthly|semi-annual|annual|daily-365|daily-360]
                      [--loan-date YYYY-MM-DD] [--by-calendar-year] [--plans] [CHANGE]... [OPTION]...
                      [--open FILE] [--save FILE [--name TEXT] [--force]]
  or:  ratemesh-table --compare FILE FILE [FILE [FILE]] [--format text|tsv|csv]
  or:  ratemesh-table --apr --advance AMOUNT --advance-date YYYY-MM-DD
                      --payments COUNT:AMOUNT:FREQUENCY:FIRST-DATE [--payments ...]...
                      [--method us|eu] [--explain] [--format text|tsv|csv]
Print the loan grid of Ratemesh 32: eleven rows and seven columns of loans around one loan.
With --schedule, print one loan month by month instead, or keep it in a loan file. With
--compare, print two to four saved loans side by side. With --apr, print the annual
percentage rate of any stream of payments.
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Mode and loan (numbers use "." as the decimal point, whatever the locale; only the inputs
that the mode uses are read, as in the window):
  --mode payments|loans|rates   what the inner cells hold (default payments):
                                payments for loan amounts and rates, loan amounts for
                                payments and rates, or rates for loan amounts and payments
  --loan X                      loan amount (default 100000)
  --years X                     term in whole years (default 30)
  --rate X                      annual interest rate in percent (default 8.75)
  --payment X                   monthly payment (default 786.7)
  --loan-step N                 loan increment 0..8: 100 250 500 1000 2000 2500 3000 4000 5000
                                (default 3)
  --rate-step N                 rate increment 0..8 in points: .10 .125 .20 .25 .333 .375 .50
                                .75 1.0 (default 3)
  --payment-step N              payment increment 0..8: 10 25 50 75 100 125 150 175 200
                                (default 3)
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Loan schedule (exact to the cent: each month's interest is the balance times the rate / 1200,
rounded half away from zero, and the last payment of the term settles what is left):
  --schedule                    print the schedule of the loan given by --loan, --years,
                                --rate and --payment: for each payment its number, date,
                                payment, interest, principal, extra payment and the balance
                                after it, then the totals
  --payment P                   with --schedule, defaults to the payment that the payments
                                grid shows for the loan, years and rate, to the cent; for
                                another plan or compounding, to the level payment of the
                                loan, rounded half away from zero to the cent
  --extra E                     an extra payment each month (default 0); the totals then
                                say what it saves against the same loan without it
  --first-payment YYYY-MM-DD    the date of the first payment (default: the first day of
                                next month, local time); the others fall on the same day of
                                the following months, or on a month's last day
  --by-year                     one line per year (its last payment date, its sums and the
                                balance at its end) instead of one per payment
  --by-calendar-year            one line per calendar year of the payment dates (what tax
                                statements report: the interest paid in 2027)
  --frequency PLAN              how often the loan is paid (default monthly): monthly,
                                semi-monthly (on the first payment's day d and d + 15, or
                                d - 15 and d), biweekly (every 14 days), weekly, quarterly,
                                semi-annual, annual, accelerated-biweekly (every 14 days half
                                the monthly payment), accelerated-weekly (every 7 days a
                                quarter of it); the term has years times the plan's payments
                                a year, and the accelerated plans end sooner. With an
                                accelerated plan --payment is the monthly payment.
  --compounding HOW             how the interest compounds (default per-payment: the rate /
                                100 / payments a year): per-payment, monthly, semi-annual,
                                annual, daily-365 or daily-360 (each period's interest is the
                                balance times the rate / 100 times its days / 365 or 360)
  --loan-date YYYY-MM-DD        the day the money is paid out, before the first payment
                                (default one period before it); the odd days between the two
                                carry simple interest on 365 days, added to (or taken from)
                                the first interest and payment
  --plans                       instead of the schedule, the loan under the plans monthly,
                                semi-monthly, biweekly, accelerated-biweekly, weekly and
                                accelerated-weekly side by side: each one's payment, number
                                of payments, payoff date, total interest and the interest it
                                saves against monthly (tsv and csv: Plan, Payment, Payments,
                                Payoff, Interest, Saved)
  --fees AMOUNT                 fees paid when the money is paid out (default 0)
  --points PERCENT              points paid then, in percent of the loan, 0 to 100 (default 0)
                                With fees or points the text report ends with the disclosure
                                as lenders print it: the annual percentage rate (the actuarial
                                method, as --apr), the finance charge (the interest, the fees
                                and the points), the amount financed (the loan less the fees
                                and points), the total of payments, and the European APRC
  --disclosure                  tsv and csv: after the Total line, the lines APR, APRC,
                                Finance charge and Amount financed (the rates as plain
                                percents with 4 decimals, empty where no rate solves them)
  With --schedule, every number is a plain decimal (an optional sign, no exponent): the
  loan, payment and extra rounded to the cent, the rate to 9 decimals, the years whole
  from 1 to 999. A "-" makes a number negative even where it rounds to 0. The loan and the
  payment plus the extra must be above 0, and no payment may fall after 9999-12-31. A
  payment that does not cover the first month's interest is allowed: the balance grows and
  the last payment repays it, which the text report says under its summary (tsv and csv:
  standard error). --mode and the step options do not apply.
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Changes during the loan (with --schedule; dates are YYYY-MM-DD, amounts and rates plain
decimals; a change dated after the loan is paid, or before it, is a warning on standard
error and changes nothing):
  --lump YYYY-MM-DD:AMOUNT      a lump sum, paid as an extra with the first payment dated on
                                or after the date; may be given more than once
  --recast                      after each payment that carried a lump sum, lower the payment
                                to the level payment for the rest of the term, so that the
                                loan ends on its date (by default the payment stays and the
                                loan ends sooner)
  --extra-from YYYY-MM-DD       the extra applies only to payments dated on or after the date
  --extra-until YYYY-MM-DD      the extra applies only to payments dated on or before the date
  --yearly AMOUNT               an extra paid each year with the first payment of the month
                                that --yearly-month gives (the two go together)
  --yearly-month M              that month, 1..12
  --rate-change YYYY-MM-DD:RATE every payment dated after the date takes its interest at RATE,
                                and the payment is recomputed for the rest of the term at the
                                first of them; may be given more than once
  --keep-payment                at a rate change keep the payment and let the end date move
  --skip YYYY-MM-DD             a payment holiday: the first payment dated on or after the
                                date is not made, its interest adds to the balance and the
                                next payment is recomputed; may be given more than once,
                                each date once
  --interest-only-until YYYY-MM-DD
                                payments dated on or before the date pay the interest only;
                                the first one after it is recomputed for the rest of the term
  --payoff-by YYYY-MM-DD        the smallest extra per payment, to the cent, that pays the loan
                                off by the date (with the other changes; it replaces --extra):
                                text prints it on a line of its own before the report, tsv and
                                csv the schedule with it; a date that no extra reaches is bad
                                usage, naming the earliest date that can be reached
  --with-rate                   an eighth column, Rate: each payment's annual rate in percent
                                as a plain decimal
  All extras of one payment together never pay more than is owed after the regular payment.
  The savings compare the loan with the same loan without the extra, the lump sums and the
  yearly extras, keeping its rate changes, holidays and interest-only payments.
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Loan files (the files the program's schedule window opens and saves, *.ratemesh):
  --open FILE                   with --schedule, the loan of the file: its amount, rate, term,
                                payment, extra, dates, plan, compounding, fees, points and
                                changes; the options given as well replace its values, and
                                the change options add to its changes (--extra-from,
                                --extra-until, --yearly and --interest-only-until replace the
                                file's own)
  --save FILE                   with --schedule, write the loan that the other options give
                                (with --payoff-by, with the extra found) to FILE instead of
                                printing it: a new file, written whole beside FILE first and
                                then put in its place, so that a failed save leaves no
                                damaged file and the old one as it was. FILE must be a
                                regular file where it exists.
  --name TEXT                   with --save, the loan's name (default: the name of the --open
                                file, or none)
  --force                       with --save, replace FILE where it exists
  --compare FILE FILE...        two to four loan files side by side (each under its name, or
                                its file name where it has none): for each its amount, rate,
                                term, payment, extra payment, number of payments, payoff
                                date, total interest, total paid, fees (with the points) and
                                annual percentage rate ("none" where no rate solves it), each
                                loan after the first followed by its difference to the first,
                                as the Compare window shows them; tsv and csv give plain
                                amounts, ISO dates and the payoff's difference in months
  A file that cannot be read or written is named with the reason, and the exit status is 1
  (4 for a file of a newer version of the program).
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Annual percentage rate of a payment stream:
  --apr                         print the annual percentage rate at which the payments repay
                                the advance
  --advance AMOUNT              the amount financed, paid out on one day (above 0)
  --advance-date YYYY-MM-DD     the day it is paid out
  --payments COUNT:AMOUNT:FREQUENCY:FIRST-DATE
                                COUNT equal payments of AMOUNT from FIRST-DATE on; give one
                                group after another, each beginning after the one before it
                                ends. FREQUENCY is monthly, semi-monthly (the first date's
                                day d and d + 15), biweekly, weekly, quarterly, semi-annual,
                                annual, every-4-weeks, every-2-months, or single (one payment
                                on its date, COUNT 1)
  --method us|eu                us (default): the United States actuarial method, whose unit
                                period is the interval the payments fall at most often (a
                                stream of single payments a month apart is a monthly stream)
                                and whose odd days count as a fraction of it; the rate is the
                                unit-period rate times the unit periods in a year, shown to 2
                                decimals. eu: the European annual percentage rate of charge,
                                the effective annual rate with the time of each payment in
                                days from the advance over 365, shown to 1 decimal
  --explain                     also print the unit period, the unit periods in a year and
                                where the first payment falls (us), or the first payment's
                                days and years (eu)
  Text prints "Annual percentage rate: 9.69%"; tsv and csv print the line APR (or APRC) with
  the rate as a plain percent with 4 decimals ("9.6857"). A payment before the advance, no
  payments, and a group that runs into the next one's dates are bad usage; where no rate
  solves the stream, standard error says so and the exit status is 3.
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Number format (each option replaces one setting of the user's locale):
  --currency-symbol S
  --positive-currency-pattern N 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  --negative-currency-pattern N 0..15, the placements of a negative amount; 0 is "($1)"
  --thousands-separator C
  --decimal-point C
  A separator is one character: no digit, sign, "e", "E" or "%", and neither the other
  separator nor the currency symbol. The symbol holds no digit or sign. Both are UTF-8
  without control characters.
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Output:
  --format text|tsv|csv         an aligned table (default); 12 lines of 8 tab-separated
                                cells; or CSV. The grid's cells are the window's texts,
                                each with its leading blanks (see --plain).
                                With --schedule: text is the title, an
                                aligned table in the locale's currency format with a Total
                                line, then the summary and the notices, worded as in the
                                window; tsv and csv have the header line No, Date,
                                Payment, Interest, Principal, Extra, Balance, one line per
                                month (or year) with ISO dates and plain amounts ("." and two
                                decimals, "-" for negatives, no grouping), and a last line
                                Total with the four sums
  --plain                       the grid's cells as plain decimals for scripts: no
                                currency symbol, "%", grouping or blanks, "." as the
                                decimal point, "-" for negatives (the number format
                                options do not apply)
  --help                        show this help and exit
  --version                     show the version and exit
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Bad usage is an unknown option, a missing value, a number that cannot be read, a step or
pattern outside its range, a value of --mode or --format not listed, options that do not
go together, or a number format whose amounts could not be read back. The grid takes any
loan, rate, payment and term, as the window does: a term outside 1..999 years is computed
with a warning on standard error, and in the payments mode a term of 0 is taken as 30 years.
)help"),
    CORE_TEXT_NOOP("Tool", R"help(Exit status: 0 the table is complete (or the loan saved);
1 the output could not be written, or a loan file could not be read or written; 2 bad
usage; 3 a calculation failed (the grid is printed as far as it was built; a schedule
whose amounts outgrow what can be held to the cent is not printed; with --apr, no rate
solves the payment stream); 4 the term is not a whole number of years (the grid is printed
as it stands), or a loan file was written by a newer version of the program. Like other
filters, the program
ends quietly by the signal SIGPIPE when the reader of its output goes away (as "| head"
does); where SIGPIPE is ignored, that is exit status 1.
)help"),
};

namespace {

// A decimal number with "." as the decimal point: optional sign, digits with at most one point,
// optional exponent. std::from_chars does not look at the C locale.
double readNumber(std::string_view option, std::string_view text)
{
    const UsageError bad {FillText(CoreText("Tool", "%1: '%2' is not a number"),
                                   {std::string(option), std::string(text)})};
    std::string_view body = text;
    if (!body.empty() && body.front() == '+')
        body.remove_prefix(1);
    // One sign only: "+-5" is no number.
    if (!body.empty() && (body.front() == '+' || body.front() == '-') && text.front() == '+')
        throw bad;
    bool digit = false;
    for (char ch : body) {
        if (ch >= '0' && ch <= '9')
            digit = true;
        else if (ch != '.' && ch != '-' && ch != 'e' && ch != 'E' && ch != '+')
            throw bad;
    }
    if (!digit)
        throw bad;
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value,
                                           std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        throw bad;
    return value;
}

int readInteger(std::string_view option, std::string_view text, int lowest, int highest)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lowest
        || value > highest) {
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a whole number from %3 to %4"),
                                   {std::string(option), std::string(text),
                                    std::to_string(lowest), std::to_string(highest)})};
    }
    return value;
}

std::u32string readText(std::string_view option, std::string_view text)
{
    const std::optional<std::u32string> points = DecodeUtf8(text);
    if (!points)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not valid UTF-8"),
                                   {std::string(option), std::string(text)})};
    for (const char32_t point : *points)
        if (isControl(point))
            throw UsageError {
                FillText(CoreText("Tool", "%1: '%2' holds a control character or a line separator"),
                         {std::string(option), std::string(text)})};
    return *points;
}

// A mode by the name of its item in the window, in lower case ("payments").
CalcMode readMode(std::string_view option, std::string_view text)
{
    std::string names;
    for (const CalcModeInfo &mode : CalcModes()) {
        std::string name = mode.name;
        for (char &ch : name)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (text == name)
            return mode.mode;
        names += (names.empty() ? "" : ", ") + name;
    }
    throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not one of %3"),
                               {std::string(option), std::string(text), names})};
}

std::string readCharacter(std::string_view option, std::string_view text)
{
    const std::u32string points = readText(option, text);
    if (points.size() != 1)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not one character"),
                                   {std::string(option), std::string(text)})};
    // Digits, signs and exponent letters would make the numbers the grid shows (and the term
    // the engine reads back) mean something else; "%" follows every rate.
    const char32_t ch = points[0];
    if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == 'e' || ch == 'E' || ch == '%')
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' cannot separate the digits of a number"),
                                   {std::string(option), std::string(text)})};
    return std::string(text);
}

// Digits or signs in the symbol would read as part of the amount ("1697.08").
std::string readSymbol(std::string_view option, std::string_view text)
{
    for (const char32_t ch : readText(option, text))
        if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-')
            throw UsageError {FillText(CoreText("Tool", "%1: '%2' holds a digit or a sign, "
                                                        "which would read as part of the amount"),
                                       {std::string(option), std::string(text)})};
    return std::string(text);
}

// A loan's name shows in a window's title: UTF-8 without control characters or line breaks.
std::string readName(std::string_view option, std::string_view text)
{
    readText(option, text);
    return std::string(text);
}

// Where a separator repeats the other one or the symbol, an amount can no longer be read back
// ("$786,70" beside "$107,214"). Only what the options set is judged: the locale's own
// settings are the user's.
void checkNumberFormat(const NumberFormat &format, const Options &options)
{
    const bool thousands = options.thousandsSeparator.has_value();
    const bool decimal = options.decimalPoint.has_value();
    const bool symbol = options.currencySymbol.has_value();
    if ((thousands || decimal) && format.ThousandsSeparator == format.DecimalPoint)
        throw UsageError {
            FillText(CoreText("Tool", "the thousands separator and the decimal point are both '%1'"),
                     {format.DecimalPoint})};
    for (const auto &[given, message, separator] :
         {std::tuple {thousands,
                      CORE_TEXT_NOOP("Tool",
                                     "the thousands separator and the currency symbol are both "
                                     "'%1'"),
                      &format.ThousandsSeparator},
          std::tuple {decimal,
                      CORE_TEXT_NOOP("Tool",
                                     "the decimal point and the currency symbol are both '%1'"),
                      &format.DecimalPoint}}) {
        if ((given || symbol) && *separator == format.CurrencySymbol)
            throw UsageError {FillText(CoreText("Tool", message), {*separator})};
    }
}

// The options that replace a setting of the user's number format.
bool isNumberFormatOption(std::string_view name)
{
    return name == "--currency-symbol" || name == "--positive-currency-pattern"
        || name == "--negative-currency-pattern" || name == "--thousands-separator"
        || name == "--decimal-point";
}

} // namespace

std::string HelpText()
{
    std::string help;
    for (const char *section : HelpSections) {
        if (!help.empty())
            help += '\n';
        help += CoreText("Tool", section);
    }
    return help;
}

Options parseOptions(const std::vector<std::string_view> &args)
{
    Options o;
    o.inputs.Years = 30;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        auto value = [&]() -> std::string_view {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw UsageError {
                    FillText(CoreText("Tool", "%1 needs a value"), {std::string(name)})};
            return args[++i];
        };

        if (name == "--mode" || name == "--loan-step" || name == "--rate-step"
            || name == "--payment-step" || arg == "--plain") {
            if (!o.gridOnlyOption)
                o.gridOnlyOption = std::string(name);
        }
        if (name == "--advance" || name == "--advance-date" || name == "--payments"
            || name == "--method" || arg == "--explain") {
            if (!o.aprOnlyOption)
                o.aprOnlyOption = std::string(name);
        }
        if (name == "--loan" || name == "--years" || name == "--rate" || name == "--payment") {
            if (!o.loanOption)
                o.loanOption = std::string(name);
        }
        o.given.emplace(name);
        // Loans side by side take only the output format and the number format.
        const bool comparing = name == "--compare" || name == "--format" || name == "--help"
            || name == "--version" || isNumberFormatOption(name);
        if (!comparing && !o.compareClash)
            o.compareClash = std::string(name);
        if (name == "--open" || name == "--save" || name == "--name" || arg == "--force"
            || name == "--extra" || name == "--first-payment" || arg == "--by-year"
            || arg == "--by-calendar-year" || arg == "--plans" || name == "--frequency"
            || name == "--compounding" || name == "--loan-date"
            || name == "--fees" || name == "--points" || arg == "--disclosure"
            || ChangeOptions::isChangeOption(name)) {
            if (!o.scheduleOnlyOption)
                o.scheduleOnlyOption = std::string(name);
        }

        if (isNumberFormatOption(name)) {
            if (!o.numberFormatOption)
                o.numberFormatOption = std::string(name);
        }

        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--plain") {
            o.plain = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--schedule") {
            o.schedule = true;
        } else if (name == "--open" || name == "--save" || name == "--name") {
            std::optional<std::string> &target
                = name == "--open" ? o.openPath : name == "--save" ? o.savePath : o.nameText;
            if (target)
                throw UsageError {
                    FillText(CoreText("Tool", "%1 can be given only once"), {std::string(name)})};
            const std::string_view v = value();
            if (v.empty() && name != "--name")
                throw UsageError {
                    FillText(CoreText("Tool", "%1: the file name is empty"), {std::string(name)})};
            target = name == "--name" ? readName(name, v) : std::string(v);
        } else if (arg == "--force") {
            o.force = true;
        } else if (name == "--compare") {
            if (o.compare)
                throw UsageError {
                    FillText(CoreText("Tool", "%1 can be given only once"), {"--compare"})};
            o.compare = true;
            o.comparePaths.emplace_back(value());
            // The files that follow, up to the next option.
            while (i + 1 < args.size() && !args[i + 1].starts_with("-"))
                o.comparePaths.emplace_back(args[++i]);
        } else if (ChangeOptions::isChangeOption(name)) {
            if (!ChangeOptions::takesValue(name) && inlineValue)
                throw UsageError {
                    FillText(CoreText("Tool", "%1 takes no value"), {std::string(name)})};
            o.changes.take(name, ChangeOptions::takesValue(name) ? value() : std::string_view());
        } else if (arg == "--by-year") {
            o.byYear = true;
        } else if (arg == "--by-calendar-year") {
            o.byCalendarYear = true;
        } else if (arg == "--plans") {
            o.plans = true;
        } else if (name == "--frequency") {
            const std::string_view v = value();
            const std::optional<PaymentFrequency> plan = ParseFrequencyKeyword(v);
            if (!plan)
                throw UsageError {FillText(
                    CoreText("Tool", "%1: '%2' is not one of %3"),
                    {"--frequency", std::string(v),
                     "monthly, semi-monthly, biweekly, weekly, quarterly, semi-annual, annual, "
                     "accelerated-biweekly, accelerated-weekly"})};
            o.frequency = *plan;
        } else if (name == "--compounding") {
            const std::string_view v = value();
            const std::optional<InterestCompounding> how = ParseCompoundingKeyword(v);
            if (!how)
                throw UsageError {FillText(
                    CoreText("Tool", "%1: '%2' is not one of %3"),
                    {"--compounding", std::string(v),
                     "per-payment, monthly, semi-annual, annual, daily-365, daily-360"})};
            o.compounding = *how;
        } else if (name == "--loan-date") {
            o.loanDateText = std::string(value());
        } else if (arg == "--apr") {
            o.apr = true;
        } else if (arg == "--explain") {
            o.explain = true;
        } else if (name == "--advance") {
            o.advanceText = std::string(value());
        } else if (name == "--advance-date") {
            o.advanceDateText = std::string(value());
        } else if (name == "--payments") {
            o.paymentGroupTexts.emplace_back(value());
        } else if (name == "--method") {
            const std::string_view v = value();
            if (v == "us")
                o.method = AprMethod::Us;
            else if (v == "eu")
                o.method = AprMethod::Eu;
            else
                throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not one of %3"),
                                           {"--method", std::string(v), "us, eu"})};
        } else if (name == "--extra") {
            const std::string_view v = value();
            readNumber(name, v);
            o.extraText = std::string(v);
        } else if (name == "--first-payment") {
            o.firstPaymentText = std::string(value());
        } else if (name == "--fees") {
            o.feesText = std::string(value());
        } else if (name == "--points") {
            o.pointsText = std::string(value());
        } else if (arg == "--disclosure") {
            o.disclosure = true;
        } else if (name == "--mode") {
            o.inputs.Mode = readMode(name, value());
        } else if (name == "--loan") {
            const std::string_view v = value();
            o.loan = readNumber(name, v);
            o.loanText = std::string(v);
        } else if (name == "--years") {
            const std::string_view v = value();
            o.inputs.Years = readNumber(name, v);
            o.yearsText = std::string(v);
        } else if (name == "--rate") {
            const std::string_view v = value();
            o.rate = readNumber(name, v);
            o.rateText = std::string(v);
        } else if (name == "--payment") {
            const std::string_view v = value();
            o.payment = readNumber(name, v);
            o.paymentText = std::string(v);
        } else if (name == "--loan-step") {
            o.inputs.LoanStep = readInteger(name, value(), 0, 8);
        } else if (name == "--rate-step") {
            o.inputs.RateStep = readInteger(name, value(), 0, 8);
        } else if (name == "--payment-step") {
            o.inputs.PaymentStep = readInteger(name, value(), 0, 8);
        } else if (name == "--currency-symbol") {
            o.currencySymbol = readSymbol(name, value());
        } else if (name == "--positive-currency-pattern") {
            o.positivePattern = readInteger(name, value(), 0, 3);
        } else if (name == "--negative-currency-pattern") {
            o.negativePattern = readInteger(name, value(), 0, 15);
        } else if (name == "--thousands-separator") {
            o.thousandsSeparator = readCharacter(name, value());
        } else if (name == "--decimal-point") {
            o.decimalPoint = readCharacter(name, value());
        } else if (name == "--format") {
            const std::string_view v = value();
            if (v == "text")
                o.output = OutputFormat::Text;
            else if (v == "tsv")
                o.output = OutputFormat::Tsv;
            else if (v == "csv")
                o.output = OutputFormat::Csv;
            else
                throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not one of %3"),
                                           {"--format", std::string(v), "text, tsv, csv"})};
        } else {
            throw UsageError {FillText(CoreText("Tool", "unknown option '%1'"), {std::string(arg)})};
        }
    }
    if (!o.help && !o.version) {
        if (o.apr && o.schedule)
            throw UsageError {FillText(CoreText("Tool", "%1 and %2 do not go together"),
                                       {"--apr", "--schedule"})};
        if (o.compare) {
            if (o.schedule || o.apr)
                throw UsageError {FillText(CoreText("Tool", "%1 and %2 do not go together"),
                                           {o.apr ? "--apr" : "--schedule", "--compare"})};
            if (o.compareClash)
                throw UsageError {FillText(CoreText("Tool", "%1 does not apply to %2"),
                                           {*o.compareClash, "--compare"})};
            if (o.comparePaths.size() < 2 || o.comparePaths.size() > 4)
                throw UsageError {FillText(CoreText("Tool", "%1 needs 2 to 4 loan files, not %2"),
                                           {"--compare", std::to_string(o.comparePaths.size())})};
            for (const std::string &path : o.comparePaths)
                if (path.empty())
                    throw UsageError {
                        FillText(CoreText("Tool", "%1: the file name is empty"), {"--compare"})};
        }
        if (o.apr) {
            for (const std::optional<std::string> &other :
                 {o.gridOnlyOption, o.scheduleOnlyOption, o.loanOption})
                if (other)
                    throw UsageError {
                        FillText(CoreText("Tool", "%1 does not apply to %2"), {*other, "--apr"})};
        } else if (o.aprOnlyOption) {
            throw UsageError {FillText(CoreText("Tool", "%1 needs %2"), {*o.aprOnlyOption, "--apr"})};
        }
        if (o.schedule && o.gridOnlyOption)
            throw UsageError {FillText(CoreText("Tool", "%1 does not apply to %2"),
                                       {*o.gridOnlyOption, "--schedule"})};
        if (!o.schedule && o.scheduleOnlyOption)
            throw UsageError {
                FillText(CoreText("Tool", "%1 needs %2"), {*o.scheduleOnlyOption, "--schedule"})};
        if (o.plans && (o.byYear || o.byCalendarYear))
            throw UsageError {FillText(CoreText("Tool", "%1 does not apply to %2"),
                                       {o.byYear ? "--by-year" : "--by-calendar-year", "--plans"})};
        if (o.schedule && !o.savePath)
            for (const char *saving : {"--force", "--name"})
                if (o.given.contains(saving))
                    throw UsageError {
                        FillText(CoreText("Tool", "%1 needs %2"), {saving, "--save"})};
        if (o.plain && o.numberFormatOption)
            throw UsageError {
                FillText(CoreText("Tool", "%1 does not apply to --plain, which writes plain decimals"),
                         {*o.numberFormatOption})};
    }
    return o;
}

NumberFormat numberFormatOf(const Options &o)
{
    NumberFormat format = ReadNumberFormat();
    if (o.currencySymbol)
        format.CurrencySymbol = *o.currencySymbol;
    if (o.positivePattern)
        format.PositiveCurrencyPattern = *o.positivePattern;
    if (o.negativePattern)
        format.NegativeCurrencyPattern = *o.negativePattern;
    if (o.thousandsSeparator)
        format.ThousandsSeparator = *o.thousandsSeparator;
    if (o.decimalPoint)
        format.DecimalPoint = *o.decimalPoint;
    checkNumberFormat(format, o);
    return format;
}
