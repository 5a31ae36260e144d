// SPDX-License-Identifier: MIT
// ratemesh-table: the loan grid of any mode on the command line, for scripts and for reading.
#include "CalcModes.h"
#include "Errors.h"
#include "LoanGrid.h"
#include "NumberFormat.h"
#include "Real6.h"
#include "SpreadTable.h"
#include "Version.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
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
Print the loan grid of Ratemesh 32: eleven rows and seven columns of loans around one loan.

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
                                cells; or CSV
  --help                        show this help and exit
  --version                     show the version and exit

Exit status: 0 the table is complete; 1 the output could not be written; 2 bad usage;
3 a calculation failed (the grid is printed as far as it was built); 4 the term is not a
whole number of years (the grid is printed as it stands). Like other filters, the program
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

        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (name == "--mode") {
            const std::string_view v = value();
            if (v == "payments")
                o.inputs.Mode = CalcMode::Payments;
            else if (v == "loans")
                o.inputs.Mode = CalcMode::Loans;
            else if (v == "rates")
                o.inputs.Mode = CalcMode::Rates;
            else
                throw UsageError {"--mode: '" + std::string(v)
                                  + "' is not one of payments, loans, rates"};
        } else if (name == "--loan") {
            o.loan = readNumber(name, value());
        } else if (name == "--years") {
            o.inputs.Years = readNumber(name, value());
        } else if (name == "--rate") {
            o.rate = readNumber(name, value());
        } else if (name == "--payment") {
            o.payment = readNumber(name, value());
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
