// SPDX-License-Identifier: MIT
// ratemesh-table's options: what the command line asks for, read and checked.
#pragma once

#include "ChangeOptions.h"
#include "LoanTerms.h"
#include "NumberFormat.h"
#include "SpreadTable.h"
#include "ToolMessages.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The text of --help.
std::string HelpText();

enum class OutputFormat { Text, Tsv, Csv };

/// Which regulator's annual percentage rate --apr computes.
enum class AprMethod { Us, Eu };

/// Everything the command line sets; what it leaves alone keeps these defaults.
struct Options
{
    SpreadInputs inputs;
    double loan = 100000;
    double rate = 8.75;
    double payment = 786.7;
    OutputFormat output = OutputFormat::Text;
    bool plain = false; // the grid's cells as plain decimals, for scripts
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
    bool byCalendarYear = false;
    bool plans = false; // the payment plans side by side instead of the schedule
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    InterestCompounding compounding = InterestCompounding::PerPayment;
    std::optional<std::string> loanDateText;
    std::string loanText = "100000";
    std::string yearsText = "30";
    std::string rateText = "8.75";
    std::optional<std::string> paymentText;
    std::optional<std::string> extraText;
    std::optional<std::string> firstPaymentText;
    std::optional<std::string> feesText;
    std::optional<std::string> pointsText;
    bool disclosure = false; ///< tsv and csv: the disclosure's lines after the Total line
    ChangeOptions changes; ///< lump sums, rate changes, holidays, "pay off by", ...
    // Loan files: the schedule's loan read from one, or written to one; loans side by side.
    std::optional<std::string> openPath; ///< --open FILE
    std::optional<std::string> savePath; ///< --save FILE
    std::optional<std::string> nameText; ///< --name TEXT: the saved loan's name
    bool force = false; ///< --save may replace a file that is there
    bool compare = false;
    std::vector<std::string> comparePaths; ///< --compare FILE FILE...
    std::optional<std::string> compareClash; // the first option that --compare does not take
    /// Every option given, by its name ("--loan"), so that a loan file's values give way to
    /// the options given as well.
    std::set<std::string, std::less<>> given;
    std::optional<std::string> gridOnlyOption; // the first option that only the grid reads
    std::optional<std::string> scheduleOnlyOption; // the first that only the schedule reads

    // The annual percentage rate of any payment stream (--apr).
    bool apr = false;
    bool explain = false;
    AprMethod method = AprMethod::Us;
    std::optional<std::string> advanceText;
    std::optional<std::string> advanceDateText;
    std::vector<std::string> paymentGroupTexts; ///< each --payments COUNT:AMOUNT:FREQUENCY:DATE
    std::optional<std::string> aprOnlyOption; // the first option that only --apr reads
    std::optional<std::string> loanOption; // the first of --loan, --years, --rate, --payment
    std::optional<std::string> numberFormatOption; // the first that sets the number format
};

/// Reads the arguments after the program's name. Raises UsageError with the reason for an
/// unknown option, a missing or malformed value, or options that do not go together.
Options parseOptions(const std::vector<std::string_view> &args);

/// The user's locale's number format with what the options replace in it. Raises UsageError
/// where the options make amounts unreadable (a separator that repeats the other one or the
/// currency symbol).
NumberFormat numberFormatOf(const Options &options);
