// SPDX-License-Identifier: MIT
// The calculation modes: what each one shows, asks for, restores and prints, as one table.
#include "CalcModes.h"

#include "CoreText.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::array<const char *, 11> SampleLoanRows
    = {" $95,000",  " $96,000",  " $97,000",  " $98,000",  " $99,000", " $100,000",
       " $101,000", " $102,000", " $103,000", " $104,000", " $105,000"};
constexpr std::array<const char *, 11> SampleRateRows
    = {" 7.50%", " 7.75%", " 8.00%", " 8.25%", " 8.50%", " 8.75%",
       " 9.00%", " 9.25%", " 9.50%", " 9.75%", "10.00%"};
constexpr std::array<const char *, 7> SampleRateColumns
    = {"8.00%", "8.25%", "8.50%", "8.75%", "9.00%", "9.25%", "9.50%"};
constexpr std::array<const char *, 7> SamplePaymentColumns
    = {"$650.00", "$700.00", "$750.00", "$800.00", "$850.00", "$900.00", "$950.00"};

using Q = LoanQuantity;
using G = IncrementGroup;

// The start values of the window's fields, which a failed calculation puts back.
constexpr double StartLoan = 100000;
constexpr double StartTerm = 30;
constexpr double StartRate = 8.75;
constexpr double StartPayment = 786.7;

// The texts are English here: the command-line tool reads and writes the mode names as they
// are, and the window and the printed chart show them through CoreText("CalcModes", ...).
// The captions of the Payments mode carry no colon, those of the other modes do; the program
// has always shown them so.
constexpr std::array<CalcModeInfo, 3> Modes {{
    {.mode = CalcMode::Payments,
     .name = CORE_TEXT_NOOP("CalcModes", "Payments"),
     .fields = {{{Q::Loan, CORE_TEXT_NOOP("CalcModes", "Loan")},
                 {Q::Term, CORE_TEXT_NOOP("CalcModes", "Years")},
                 {Q::Rate, CORE_TEXT_NOOP("CalcModes", "Rate")}}},
     .left = {G::Loan, CORE_TEXT_NOOP("CalcModes", "Increment Loan Amounts By:")},
     .right = {G::Rate, CORE_TEXT_NOOP("CalcModes", "Increment Interest Rates By:")},
     .focus = Q::Loan,
     .restored = {{{Q::Loan, StartLoan}, {Q::Rate, StartRate}, {Q::Term, StartTerm}}},
     .chartTitle = CORE_TEXT_NOOP("CalcModes", "Chart of Monthly Payments"),
     .chartHeader = {{{CORE_TEXT_NOOP("CalcModes", "Loan Amount:"), Q::Loan},
                      {CORE_TEXT_NOOP("CalcModes", "Interest Rate:"), Q::Rate},
                      {CORE_TEXT_NOOP("CalcModes", "Term:"), Q::Term}}},
     .corner = CORE_TEXT_NOOP("CalcModes", " Loan / Rate"),
     .sampleRows = SampleLoanRows,
     .sampleColumns = SampleRateColumns},
    {.mode = CalcMode::Loans,
     .name = CORE_TEXT_NOOP("CalcModes", "Loans"),
     .fields = {{{Q::Payment, CORE_TEXT_NOOP("CalcModes", "PMT:")},
                 {Q::Term, CORE_TEXT_NOOP("CalcModes", "Years:")},
                 {Q::Rate, CORE_TEXT_NOOP("CalcModes", "Rate:")}}},
     .left = {G::Payment, CORE_TEXT_NOOP("CalcModes", "Increment Payments By:")},
     .right = {G::Rate, CORE_TEXT_NOOP("CalcModes", "Increment Interest Rates By:")},
     .focus = Q::Payment,
     .restored = {{{Q::Payment, StartPayment}, {Q::Rate, StartRate}, {Q::Term, StartTerm}}},
     .chartTitle = CORE_TEXT_NOOP("CalcModes", "Chart of Loan Amounts"),
     .chartHeader = {{{CORE_TEXT_NOOP("CalcModes", "Term:"), Q::Term},
                      {CORE_TEXT_NOOP("CalcModes", "Interest Rate:"), Q::Rate},
                      {CORE_TEXT_NOOP("CalcModes", "Payment:"), Q::Payment}}},
     .corner = CORE_TEXT_NOOP("CalcModes", " Pmt / Rate"),
     .sampleRows = SampleRateRows,
     .sampleColumns = SamplePaymentColumns},
    {.mode = CalcMode::Rates,
     .name = CORE_TEXT_NOOP("CalcModes", "Rates"),
     .fields = {{{Q::Loan, CORE_TEXT_NOOP("CalcModes", "Loan:")},
                 {Q::Term, CORE_TEXT_NOOP("CalcModes", "Years:")},
                 {Q::Payment, CORE_TEXT_NOOP("CalcModes", "PMT:")}}},
     .left = {G::Loan, CORE_TEXT_NOOP("CalcModes", "Increment Loan Amounts By:")},
     .right = {G::Payment, CORE_TEXT_NOOP("CalcModes", "Increment Payments By:")},
     .focus = Q::Loan,
     .restored = {{{Q::Term, StartTerm}, {Q::Loan, StartLoan}, {Q::Payment, StartPayment}}},
     .chartTitle = CORE_TEXT_NOOP("CalcModes", "Chart of Interest Rates"),
     .chartHeader = {{{CORE_TEXT_NOOP("CalcModes", "Loan Amount:"), Q::Loan},
                      {CORE_TEXT_NOOP("CalcModes", "Payment:"), Q::Payment},
                      {CORE_TEXT_NOOP("CalcModes", "Term:"), Q::Term}}},
     .corner = CORE_TEXT_NOOP("CalcModes", " Loan / Pmt"),
     .sampleRows = SampleLoanRows,
     .sampleColumns = SamplePaymentColumns},
}};

// The table is in the order of the mode group's items, so a mode's value is its row.
constexpr bool rowsInModeOrder()
{
    for (std::size_t i = 0; i < Modes.size(); ++i)
        if (static_cast<std::size_t>(Modes[i].mode) != i)
            return false;
    return true;
}
static_assert(rowsInModeOrder(), "the modes' rows must follow the mode group's items");

} // namespace

std::span<const CalcModeInfo> CalcModes()
{
    return Modes;
}

const CalcModeInfo *FindCalcMode(CalcMode mode)
{
    const auto index = static_cast<std::size_t>(mode);
    return index < Modes.size() ? &Modes[index] : nullptr;
}

const CalcModeInfo &CalcModeOf(CalcMode mode)
{
    if (const CalcModeInfo *info = FindCalcMode(mode))
        return *info;
    throw std::out_of_range("calculation mode " + std::to_string(static_cast<int>(mode))
                            + " is outside 0.." + std::to_string(Modes.size() - 1));
}

LoanQuantity HiddenField(const CalcModeInfo &mode)
{
    for (LoanQuantity q : {Q::Loan, Q::Term, Q::Rate, Q::Payment}) {
        bool shown = false;
        for (const ModeField &f : mode.fields)
            shown = shown || f.quantity == q;
        if (!shown)
            return q;
    }
    throw std::logic_error(std::string(mode.name) + " shows all four fields");
}

IncrementGroup HiddenGroup(const CalcModeInfo &mode)
{
    for (IncrementGroup g : {G::Loan, G::Rate, G::Payment})
        if (mode.left.group != g && mode.right.group != g)
            return g;
    throw std::logic_error(std::string(mode.name) + " shows all three groups");
}

std::string CalcModeText(const char *text)
{
    return CoreText("CalcModes", text);
}
