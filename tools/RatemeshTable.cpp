// SPDX-License-Identifier: MIT
// ratemesh-table: the loan grid of any mode on the command line, for scripts and for reading.
#include "Errors.h"
#include "LoanGrid.h"
#include "NumberFormat.h"
#include "Real6.h"
#include "SpreadTable.h"
#include "Version.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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

Mode and loan (numbers use "." as the decimal point, whatever the locale):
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

Output:
  --format text|tsv|csv         an aligned table (default); 12 lines of 8 tab-separated
                                cells; or CSV
  --help                        show this help and exit
  --version                     show the version and exit

Exit status: 0 the table is complete; 1 the output could not be written; 2 bad usage;
3 a calculation failed (the grid is printed as far as it was built); 4 the term is not a
whole number of years (the grid is printed as it stands).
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

std::size_t utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

std::string readCharacter(std::string_view option, std::string_view text)
{
    bool single = !text.empty() && utf8Length(static_cast<unsigned char>(text[0])) == text.size();
    for (std::size_t i = 1; single && i < text.size(); ++i)
        single = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (!single)
        throw UsageError {std::string(option) + ": '" + std::string(text)
                          + "' is not one character"};
    // Digits, signs, exponent letters and control characters would make the numbers the grid
    // shows (and the term the engine reads back) mean something else, or break the output.
    const unsigned char ch = static_cast<unsigned char>(text[0]);
    if (text.size() == 1
        && (ch < 0x20 || ch == 0x7F || (ch >= '0' && ch <= '9') || ch == '+' || ch == '-'
            || ch == 'e' || ch == 'E'))
        throw UsageError {std::string(option) + ": '" + std::string(text)
                          + "' cannot separate the digits of a number"};
    return std::string(text);
}

// A currency symbol with control characters (tabs, line breaks) would break the tsv and csv
// layout of one line per grid row.
std::string readSymbol(std::string_view option, std::string_view text)
{
    for (const char c : text) {
        const unsigned char ch = static_cast<unsigned char>(c);
        if (ch < 0x20 || ch == 0x7F)
            throw UsageError {std::string(option) + ": the symbol holds a control character"};
    }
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

void complain(const std::string &message)
{
    std::fprintf(stderr, "%s: %s\n", Program, message.c_str());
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

    MemoryLoanGrid grid;
    WriteSampleGrid(options.inputs.Mode, grid);
    int status = ExitComplete;
    try {
        // Storing the inputs as Real6 can overflow, like any other store of the calculation.
        options.inputs.Loan = R6(options.loan);
        options.inputs.Rate = R6(options.rate);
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
