// SPDX-License-Identifier: MIT
// ratemesh-table: the loan grid of any mode on the command line, for scripts and for reading.
#include "CalcModes.h"
#include "Errors.h"
#include "LoanGrid.h"
#include "LoanSchedule.h"
#include "NumberFormat.h"
#include "Real6.h"
#include "SpreadTable.h"
#include "Version.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <array>
#include <cstdio>
#include <ctime>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

namespace {

constexpr const char *Program = "ratemesh-table";

enum ExitCode : int {
    ExitComplete = 0,
    ExitFailure = 1,
    ExitUsage = 2,
    ExitMathError = 3,
    ExitConvertError = 4,
};

const char *const HelpText = R"help(Usage: ratemesh-table [OPTION]...
  or:  ratemesh-table --schedule [--loan X] [--years N] [--rate R] [--payment P] [--extra E]
                      [--first-payment YYYY-MM-DD] [--by-year] [--format text|tsv|csv]
                      [OPTION]...
Print the loan grid of Ratemesh 32: eleven rows and seven columns of loans around one loan.
With --schedule, print one loan month by month instead.

Mode and loan (numbers use "." as the decimal point, whatever the locale; only the inputs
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

Loan schedule (exact to the cent: each month's interest is the balance times the rate / 1200,
rounded half away from zero, and the last payment of the term settles what is left):
  --schedule                    print the schedule of the loan given by --loan, --years,
                                --rate and --payment: for each payment its number, date,
                                payment, interest, principal, extra payment and the balance
                                after it, then the totals
  --payment P                   with --schedule, defaults to the payment that the payments
                                grid shows for the loan, years and rate, to the cent
  --extra E                     an extra payment each month (default 0); the totals then
                                say what it saves against the same loan without it
  --first-payment YYYY-MM-DD    the date of the first payment (default: the first day of
                                next month, local time); the others fall on the same day of
                                the following months, or on a month's last day
  --by-year                     one line per year (its last payment date, its sums and the
                                balance at its end) instead of one per month
  With --schedule, the loan, payment and extra are plain decimals (no exponent) rounded to
  the cent, the rate a plain decimal rounded to 9 decimals, and the years 1..999. The loan
  and the payment plus the extra must be above 0. A payment that does not cover the first
  month's interest is allowed: the balance grows and the last payment repays it, which
  standard error says. --mode and the step options do not apply.

Number format (each option replaces one setting of the user's locale):
  --currency-symbol S
  --positive-currency-pattern N 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  --negative-currency-pattern N 0..15, the placements of a negative amount; 0 is "($1)"
  --thousands-separator C
  --decimal-point C
  A separator is one character: no digit, sign, "e", "E" or "%", and neither the other
  separator nor the currency symbol. The symbol holds no digit or sign. Both are UTF-8
  without control characters.

Output:
  --format text|tsv|csv         an aligned table (default); 12 lines of 8 tab-separated
                                cells; or CSV. With --schedule: text is an aligned table in
                                the locale's currency format with the totals and savings
                                under it; tsv and csv have the header line No, Date,
                                Payment, Interest, Principal, Extra, Balance, one line per
                                month (or year) with ISO dates and plain amounts ("." and two
                                decimals, "-" for negatives, no grouping), and a last line
                                Total with the four sums
  --help                        show this help and exit
  --version                     show the version and exit

Exit status: 0 the table is complete; 1 the output could not be written; 2 bad usage;
3 a calculation failed (the grid is printed as far as it was built; a schedule whose
amounts outgrow what can be held to the cent is not printed); 4 the term is not a whole
number of years (the grid is printed as it stands). Like other filters, the program
ends quietly by the signal SIGPIPE when the reader of its output goes away (as "| head"
does); where SIGPIPE is ignored, that is exit status 1.
)help";

struct UsageError
{
    std::string reason;
};

enum class OutputFormat { Text, Tsv, Csv };

struct Options
{
    SpreadInputs inputs;
    double loan = 100000;
    double rate = 8.75;
    double payment = 786.7;
    OutputFormat output = OutputFormat::Text;
    bool help = false;
    bool version = false;
    std::optional<std::string> currencySymbol;
    std::optional<int> positivePattern;
    std::optional<int> negativePattern;
    std::optional<std::string> thousandsSeparator;
    std::optional<std::string> decimalPoint;

    // The loan schedule. The numbers keep their texts, which the schedule reads exactly.
    bool schedule = false;
    bool byYear = false;
    std::string loanText = "100000";
    std::string yearsText = "30";
    std::string rateText = "8.75";
    std::optional<std::string> paymentText;
    std::optional<std::string> extraText;
    std::optional<std::string> firstPaymentText;
    std::optional<std::string> gridOnlyOption; // the first option that only the grid reads
    std::optional<std::string> scheduleOnlyOption; // the first that only the schedule reads
};

// A decimal number with "." as the decimal point: optional sign, digits with at most one point,
// optional exponent. std::from_chars does not look at the C locale.
double readNumber(std::string_view option, std::string_view text)
{
    const UsageError bad {std::string(option) + ": '" + std::string(text) + "' is not a number"};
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
        throw UsageError {std::string(option) + ": '" + std::string(text)
                          + "' is not a whole number from " + std::to_string(lowest) + " to "
                          + std::to_string(highest)};
    }
    return value;
}

// The code points of `text`, or nothing where it is not well-formed UTF-8: a stray or missing
// continuation byte, an overlong form (the NUL written as C0 80), a surrogate, or a value beyond
// U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
            lowest = 0x10000;
        } else {
            return std::nullopt; // a continuation byte, C0, C1 or F5..FF
        }
        if (text.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

// Control characters (C0, DEL, C1) and the line and paragraph separators would break the
// one-line-per-row layout of the output or move the terminal's cursor.
bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

std::u32string readText(std::string_view option, std::string_view text)
{
    const std::optional<std::u32string> points = decodeUtf8(text);
    if (!points)
        throw UsageError {std::string(option) + ": '" + std::string(text) + "' is not valid UTF-8"};
    for (const char32_t point : *points)
        if (isControl(point))
            throw UsageError {std::string(option) + ": '" + std::string(text)
                              + "' holds a control character or a line separator"};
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
    throw UsageError {std::string(option) + ": '" + std::string(text) + "' is not one of " + names};
}

std::string readCharacter(std::string_view option, std::string_view text)
{
    const std::u32string points = readText(option, text);
    if (points.size() != 1)
        throw UsageError {std::string(option) + ": '" + std::string(text)
                          + "' is not one character"};
    // Digits, signs and exponent letters would make the numbers the grid shows (and the term
    // the engine reads back) mean something else; "%" follows every rate.
    const char32_t ch = points[0];
    if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == 'e' || ch == 'E' || ch == '%')
        throw UsageError {std::string(option) + ": '" + std::string(text)
                          + "' cannot separate the digits of a number"};
    return std::string(text);
}

// Digits or signs in the symbol would read as part of the amount ("1697.08").
std::string readSymbol(std::string_view option, std::string_view text)
{
    for (const char32_t ch : readText(option, text))
        if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-')
            throw UsageError {std::string(option) + ": '" + std::string(text)
                              + "' holds a digit or a sign, which would read as part of the "
                                "amount"};
    return std::string(text);
}

Options parse(const std::vector<std::string_view> &args)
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
                throw UsageError {std::string(name) + " needs a value"};
            return args[++i];
        };

        if (name == "--mode" || name == "--loan-step" || name == "--rate-step"
            || name == "--payment-step") {
            if (!o.gridOnlyOption)
                o.gridOnlyOption = std::string(name);
        }
        if (name == "--extra" || name == "--first-payment" || arg == "--by-year") {
            if (!o.scheduleOnlyOption)
                o.scheduleOnlyOption = std::string(name);
        }

        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--schedule") {
            o.schedule = true;
        } else if (arg == "--by-year") {
            o.byYear = true;
        } else if (name == "--extra") {
            const std::string_view v = value();
            readNumber(name, v);
            o.extraText = std::string(v);
        } else if (name == "--first-payment") {
            o.firstPaymentText = std::string(value());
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
                throw UsageError {"--format: '" + std::string(v)
                                  + "' is not one of text, tsv, csv"};
        } else {
            throw UsageError {"unknown option '" + std::string(arg) + "'"};
        }
    }
    if (!o.help && !o.version) {
        if (o.schedule && o.gridOnlyOption)
            throw UsageError {*o.gridOnlyOption + " does not apply to --schedule"};
        if (!o.schedule && o.scheduleOnlyOption)
            throw UsageError {*o.scheduleOnlyOption + " needs --schedule"};
    }
    return o;
}

std::size_t displayWidth(const std::string &text)
{
    std::size_t width = 0;
    for (unsigned char ch : text)
        width += (ch & 0xC0) != 0x80; // count code points, not bytes
    return width;
}

std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

void print(const LoanGrid &grid, OutputFormat output)
{
    std::string out;
    switch (output) {
    case OutputFormat::Tsv:
    case OutputFormat::Csv:
        for (int r = 0; r < LoanGrid::RowCount; ++r) {
            for (int c = 0; c < LoanGrid::ColCount; ++c) {
                if (c > 0)
                    out += output == OutputFormat::Tsv ? '\t' : ',';
                out += output == OutputFormat::Tsv ? grid.cell(c, r) : csvField(grid.cell(c, r));
            }
            out += output == OutputFormat::Tsv ? "\n" : "\r\n";
        }
        break;
    case OutputFormat::Text: {
        std::size_t widths[LoanGrid::ColCount] = {};
        for (int r = 0; r < LoanGrid::RowCount; ++r)
            for (int c = 0; c < LoanGrid::ColCount; ++c)
                widths[c] = std::max(widths[c], displayWidth(grid.cell(c, r)));
        for (int r = 0; r < LoanGrid::RowCount; ++r) {
            std::string line;
            for (int c = 0; c < LoanGrid::ColCount; ++c) {
                const std::string text = grid.cell(c, r);
                if (c > 0)
                    line += "  ";
                line.append(widths[c] - displayWidth(text), ' '); // numbers read best right-aligned
                line += text;
            }
            out += line + '\n';
        }
        break;
    }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// `text` with every byte that is not printable UTF-8 written as \xHH, so that a message never
// passes on an argument's escape sequences or broken characters to the terminal.
std::string printable(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x80)
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view piece = text.substr(i, std::min(length, text.size() - i));
        const std::optional<std::u32string> point = decodeUtf8(piece);
        if (point && point->size() == 1 && !isControl((*point)[0])) {
            shown += piece;
            i += piece.size();
        } else {
            shown += "\\x";
            shown += hex[lead >> 4];
            shown += hex[lead & 0xF];
            ++i;
        }
    }
    return shown;
}

void complain(const std::string &message)
{
    const std::string shown = printable(message);
    std::fprintf(stderr, "%s: %s\n", Program, shown.c_str());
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
        throw UsageError {"the thousands separator and the decimal point are both '"
                          + format.DecimalPoint + "'"};
    for (const auto &[given, name, separator] :
         {std::tuple {thousands, "thousands separator", &format.ThousandsSeparator},
          std::tuple {decimal, "decimal point", &format.DecimalPoint}}) {
        if ((given || symbol) && *separator == format.CurrencySymbol)
            throw UsageError {std::string("the ") + name + " and the currency symbol are both '"
                              + *separator + "'"};
    }
}

// A table that could not be written (a full disk, a closed pipe) is no success.
int finishOutput(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("cannot write the output");
        return status == ExitComplete ? ExitFailure : status;
    }
    return status;
}

const char *mathErrorKind(const EMathError &e)
{
    if (dynamic_cast<const EInvalidOp *>(&e))
        return "EInvalidOp";
    if (dynamic_cast<const EZeroDivide *>(&e))
        return "EZeroDivide";
    if (dynamic_cast<const EOverflow *>(&e))
        return "EOverflow";
    if (dynamic_cast<const EUnderflow *>(&e))
        return "EUnderflow";
    return "EMathError";
}

// The loan schedule's inputs, read exactly from the option texts. Raises UsageError for a
// schedule that cannot be laid out, with the reason; EMathError where the payment that the
// grid would show cannot be computed.
ScheduleInputs scheduleInputs(const Options &o)
{
    ScheduleInputs in;
    const std::optional<Cents> loan = ParseCents(o.loanText);
    if (!loan)
        throw UsageError {"--loan: '" + o.loanText
                          + "' is not a plain decimal amount up to 90000000000000"};
    if (*loan <= 0)
        throw UsageError {"--loan: the amount must be above 0"};
    in.Amount = *loan;

    int years = 0;
    const auto [end, ec]
        = std::from_chars(o.yearsText.data(), o.yearsText.data() + o.yearsText.size(), years);
    if (o.yearsText.empty() || ec != std::errc() || end != o.yearsText.data() + o.yearsText.size()
        || years < 1 || years > 999)
        throw UsageError {"--years: '" + o.yearsText
                          + "' is not a whole number of years from 1 to 999"};
    in.Years = years;

    const std::optional<NanoPercent> rate = ParseNanoPercent(o.rateText);
    if (!rate)
        throw UsageError {"--rate: '" + o.rateText + "' is not a plain decimal percentage"};
    if (*rate <= -1200 * NanoPercent {1'000'000'000})
        throw UsageError {"--rate: the rate must be above -1200"};
    in.Rate = *rate;

    if (o.extraText) {
        const std::optional<Cents> extra = ParseCents(*o.extraText);
        if (!extra || *extra < 0)
            throw UsageError {"--extra: '" + *o.extraText
                              + "' is not a plain decimal amount of 0 or more"};
        in.Extra = *extra;
    }

    if (o.paymentText) {
        const std::optional<Cents> payment = ParseCents(*o.paymentText);
        if (!payment || *payment < 0)
            throw UsageError {"--payment: '" + *o.paymentText
                              + "' is not a plain decimal amount of 0 or more"};
        in.Payment = *payment;
    } else {
        // The payment that the Payments grid's centre cell shows for this loan, to the cent.
        SpreadInputs grid;
        grid.Mode = CalcMode::Payments;
        grid.Loan = R6(o.loan);
        grid.Years = years;
        grid.Rate = R6(o.rate);
        in.Payment
            = CentsFromValue(LoanAtCell(grid, LoanGrid::CentreCol, LoanGrid::CentreRow).Payment);
    }
    if (in.Payment > std::numeric_limits<Cents>::max() - in.Extra || in.Payment + in.Extra <= 0)
        throw UsageError {"the payment and the extra payment must add up to more than 0"};

    if (o.firstPaymentText) {
        const std::optional<CivilDate> first = ParseIsoDate(*o.firstPaymentText);
        if (!first)
            throw UsageError {"--first-payment: '" + *o.firstPaymentText
                              + "' is not a date of the form YYYY-MM-DD"};
        in.FirstPayment = *first;
    } else {
        // The first day of next month, in local time.
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        in.FirstPayment = AddMonths(CivilDate {local.tm_year + 1900, local.tm_mon + 1, 1}, 1);
    }
    return in;
}

std::string yearsAndMonths(int months)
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
    // Worded as the schedule window words it.
    return count(years, "year", "years") + " and " + count(rest, "month", "months");
}

const char *const ScheduleColumns[]
    = {"No", "Date", "Payment", "Interest", "Principal", "Extra", "Balance"};

void printSchedule(const ScheduleInputs &in, const Schedule &schedule, bool byYear,
                   OutputFormat output, const NumberFormat &format)
{
    const std::vector<ScheduleRow> yearRows
        = byYear ? ScheduleByYear(schedule) : std::vector<ScheduleRow>();
    const std::vector<ScheduleRow> &rows = byYear ? yearRows : schedule.Months;
    const ScheduleTotals &t = schedule.Totals;
    std::string out;

    if (output != OutputFormat::Text) {
        const char separator = output == OutputFormat::Tsv ? '\t' : ',';
        const char *end = output == OutputFormat::Tsv ? "\n" : "\r\n";
        auto line = [&](std::initializer_list<std::string> fields) {
            bool first = true;
            for (const std::string &f : fields) {
                if (!first)
                    out += separator;
                out += output == OutputFormat::Tsv ? f : csvField(f);
                first = false;
            }
            out += end;
        };
        line({ScheduleColumns[0], ScheduleColumns[1], ScheduleColumns[2], ScheduleColumns[3],
              ScheduleColumns[4], ScheduleColumns[5], ScheduleColumns[6]});
        for (const ScheduleRow &r : rows)
            line({std::to_string(r.Number), FormatIsoDate(r.Date), FormatPlainCents(r.Payment),
                  FormatPlainCents(r.Interest), FormatPlainCents(r.Principal),
                  FormatPlainCents(r.Extra), FormatPlainCents(r.Balance)});
        line({"Total", "", FormatPlainCents(t.Payments), FormatPlainCents(t.Interest),
              FormatPlainCents(t.Principal), FormatPlainCents(t.Extra), ""});
    } else {
        // An aligned table: the number and the amounts right-aligned, the date as it is.
        std::vector<std::array<std::string, 7>> table;
        table.reserve(rows.size() + 2);
        table.push_back({ScheduleColumns[0], ScheduleColumns[1], ScheduleColumns[2],
                         ScheduleColumns[3], ScheduleColumns[4], ScheduleColumns[5],
                         ScheduleColumns[6]});
        if (byYear)
            table.back()[0] = "Year";
        for (const ScheduleRow &r : rows)
            table.push_back(
                {std::to_string(r.Number), FormatIsoDate(r.Date),
                 FormatCurrencyCents(r.Payment, format), FormatCurrencyCents(r.Interest, format),
                 FormatCurrencyCents(r.Principal, format), FormatCurrencyCents(r.Extra, format),
                 FormatCurrencyCents(r.Balance, format)});
        table.push_back({"Total", "", FormatCurrencyCents(t.Payments, format),
                         FormatCurrencyCents(t.Interest, format),
                         FormatCurrencyCents(t.Principal, format),
                         FormatCurrencyCents(t.Extra, format), ""});
        std::array<std::size_t, 7> widths {};
        for (const auto &row : table)
            for (std::size_t c = 0; c < row.size(); ++c)
                widths[c] = std::max(widths[c], displayWidth(row[c]));

        out += "Loan Schedule: " + FormatCurrencyCents(in.Amount, format) + " at "
            + FormatRatePercent(in.Rate, format) + " for " + yearsAndMonths(in.Years * 12)
            + ", paying " + FormatCurrencyCents(in.Payment, format) + " a month";
        if (in.Extra > 0)
            out += " and " + FormatCurrencyCents(in.Extra, format) + " extra";
        out += "\n\n";
        for (std::size_t r = 0; r < table.size(); ++r) {
            std::string line;
            for (std::size_t c = 0; c < 7; ++c) {
                const std::string &text = table[r][c];
                if (c > 0)
                    line += "  ";
                const std::size_t pad = widths[c] - displayWidth(text);
                if (c == 1) {
                    line += text;
                    line.append(pad, ' ');
                } else {
                    line.append(pad, ' ');
                    line += text;
                }
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + '\n';
        }
        out += "\nNumber of payments: " + std::to_string(t.Count) + "\n";
        out += "Last payment: " + FormatIsoDate(t.Payoff) + "\n";
        out += "Total interest: " + FormatCurrencyCents(t.Interest, format) + "\n";
        out += "Total paid: " + FormatCurrencyCents(t.Payments + t.Extra, format) + "\n";
        if (schedule.Savings) {
            out += "The extra payment saves " + yearsAndMonths(schedule.Savings->PaymentsSaved)
                + " of payments and " + FormatCurrencyCents(schedule.Savings->InterestSaved, format)
                + " of interest\n";
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

int runSchedule(const Options &options, const NumberFormat &format)
{
    try {
        const ScheduleInputs in = scheduleInputs(options);
        const Schedule schedule = BuildSchedule(in);
        if (schedule.PaymentBelowInterest) {
            const ScheduleRow &last = schedule.Months.back();
            complain("The payment does not cover the interest: the last payment repays "
                     + FormatCurrencyCents(last.Payment + last.Extra, format) + " on "
                     + FormatIsoDate(last.Date) + ".");
        }
        printSchedule(in, schedule, options.byYear, options.output, format);
    } catch (const UsageError &e) {
        complain(e.reason);
        return ExitUsage;
    } catch (const EMathError &e) {
        // Nothing is printed: a schedule cut short would read as a loan that ends there.
        std::string message = std::string(mathErrorKind(e)) + ": " + e.what();
        if (dynamic_cast<const EOverflow *>(&e))
            message += " (the loan's amounts outgrow what can be held to the cent)";
        complain(message);
        return ExitMathError;
    }
    return finishOutput(ExitComplete);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Options options;
    try {
        options = parse(args);
    } catch (const UsageError &e) {
        complain(e.reason);
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(HelpText, stdout);
        return finishOutput(ExitComplete);
    }
    if (options.version) {
        std::printf("%s (Ratemesh 32) %s\n", Program, ProgramVersion());
        return finishOutput(ExitComplete);
    }

    NumberFormat format = ReadNumberFormat();
    if (options.currencySymbol)
        format.CurrencySymbol = *options.currencySymbol;
    if (options.positivePattern)
        format.PositiveCurrencyPattern = *options.positivePattern;
    if (options.negativePattern)
        format.NegativeCurrencyPattern = *options.negativePattern;
    if (options.thousandsSeparator)
        format.ThousandsSeparator = *options.thousandsSeparator;
    if (options.decimalPoint)
        format.DecimalPoint = *options.decimalPoint;
    try {
        checkNumberFormat(format, options);
    } catch (const UsageError &e) {
        complain(e.reason);
        return ExitUsage;
    }

    if (options.schedule)
        return runSchedule(options, format);

    MemoryLoanGrid grid;
    WriteSampleGrid(options.inputs.Mode, grid);
    int status = ExitComplete;
    try {
        // Storing the inputs as Real6 can overflow, like any other store of the calculation.
        // As in the window, only the mode's own fields are read: the loan of the Loans mode,
        // say, is never looked at.
        const LoanQuantity hidden = HiddenField(CalcModeOf(options.inputs.Mode));
        if (hidden != LoanQuantity::Loan)
            options.inputs.Loan = R6(options.loan);
        if (hidden != LoanQuantity::Rate)
            options.inputs.Rate = R6(options.rate);
        if (hidden != LoanQuantity::Payment)
            options.inputs.Payment = R6(options.payment);
        BuildLoanGrid(options.inputs, format, grid,
                      [] { complain("The number of years must be greater than 0."); });
    } catch (const EMathError &e) {
        complain(std::string(mathErrorKind(e)) + ": " + e.what());
        status = ExitMathError;
    } catch (const EConvertError &e) {
        complain(e.what());
        status = ExitConvertError;
    } catch (const std::exception &e) {
        complain(e.what());
        status = ExitFailure;
    }
    print(grid, options.output);
    return finishOutput(status);
}
