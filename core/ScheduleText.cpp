// SPDX-License-Identifier: MIT
// Every text of a loan schedule, written once for every view.
#include "ScheduleText.h"

#include "CoreText.h"
#include "CostText.h"
#include "Formatters.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string fill(std::string_view text, std::initializer_list<std::string> args)
{
    return FillText(text, args);
}

std::string money(const ScheduleDocument &d, Cents cents)
{
    return ScheduleMoneyText(cents, d.Format);
}

} // namespace

// ---- single figures

std::string ScheduleMoneyText(Cents cents, const NumberFormat &format)
{
    return FormatCurrencyCents(cents, format);
}

std::string SchedulePlainMoneyText(Cents cents)
{
    return FormatPlainCents(cents);
}

std::string ScheduleRateText(NanoPercent rate, const NumberFormat &format)
{
    return FormatRatePercent(rate, format);
}

std::string ScheduleCountText(long long count, const NumberFormat &format)
{
    const std::string digits
        = std::to_string(count < 0 ? -static_cast<unsigned long long>(count) : count);
    std::string out = count < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += format.ThousandsSeparator;
        out += digits[i];
    }
    return out;
}

std::string ScheduleDurationText(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    const std::string monthsText = CoreText("ScheduleText", "%n month(s)", nullptr, rest);
    if (years == 0)
        return monthsText;
    const std::string yearsText = CoreText("ScheduleText", "%n year(s)", nullptr, years);
    if (rest == 0)
        return yearsText;
    return fill(CoreText("ScheduleText", "%1 and %2", "years and months"), {yearsText, monthsText});
}

std::string ScheduleTermText(int years)
{
    return ScheduleDurationText(years * 12);
}

std::string SchedulePaymentsText(int payments, PaymentFrequency frequency,
                                 const NumberFormat &format)
{
    const int perYear = PaymentsPerYear(frequency);
    if (12 % perYear == 0)
        return ScheduleDurationText(payments * (12 / perYear));
    if (perYear == 24 && payments % 2 == 0)
        return ScheduleDurationText(payments / 2);
    // The count grouped as the number format groups it ("1,151 payments"): "%1", not "%n".
    return fill(CoreText("ScheduleText", "%1 payment(s)", nullptr, payments),
                {ScheduleCountText(payments, format)});
}

// ---- the terms

std::string ScheduleFrequencyText(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return CoreText("ScheduleText", "monthly", "paid");
    case PaymentFrequency::SemiMonthly:
        return CoreText("ScheduleText", "twice a month");
    case PaymentFrequency::Biweekly:
        return CoreText("ScheduleText", "every two weeks");
    case PaymentFrequency::Weekly:
        return CoreText("ScheduleText", "weekly");
    case PaymentFrequency::Quarterly:
        return CoreText("ScheduleText", "quarterly");
    case PaymentFrequency::SemiAnnual:
        return CoreText("ScheduleText", "twice a year", "paid");
    case PaymentFrequency::Annual:
        return CoreText("ScheduleText", "yearly", "paid");
    case PaymentFrequency::AcceleratedBiweekly:
        return CoreText("ScheduleText", "every two weeks, accelerated");
    case PaymentFrequency::AcceleratedWeekly:
        return CoreText("ScheduleText", "weekly, accelerated");
    }
    return {};
}

std::string ScheduleCompoundingText(InterestCompounding compounding)
{
    switch (compounding) {
    case InterestCompounding::PerPayment:
        return CoreText("ScheduleText", "with each payment");
    case InterestCompounding::Monthly:
        return CoreText("ScheduleText", "monthly", "compounded");
    case InterestCompounding::SemiAnnual:
        return CoreText("ScheduleText", "twice a year", "compounded");
    case InterestCompounding::Annual:
        return CoreText("ScheduleText", "yearly", "compounded");
    case InterestCompounding::Daily365:
        return CoreText("ScheduleText", "daily, 365-day year");
    case InterestCompounding::Daily360:
        return CoreText("ScheduleText", "daily, 360-day year");
    }
    return {};
}

std::string ScheduleAxisText(double units, const NumberFormat &format)
{
    return FormatCurrency(units, 18, 0, format);
}

// ---- the title

std::string ScheduleHeading()
{
    return CoreText("ScheduleText", "Loan Schedule");
}

std::string ScheduleLoanText(const ScheduleInputs &inputs, const NumberFormat &format)
{
    std::string text
        = fill(CoreText("ScheduleText", "%1 at %2 for %3", "amount, rate, term"),
               {ScheduleMoneyText(inputs.Amount, format), ScheduleRateText(inputs.Rate, format),
                ScheduleTermText(inputs.Years)});
    if (inputs.Frequency != PaymentFrequency::Monthly)
        text += ", " + ScheduleFrequencyText(inputs.Frequency);
    return text;
}

std::string ScheduleTitle(const ScheduleInputs &inputs, const NumberFormat &format)
{
    return fill(CoreText("ScheduleText", "%1: %2", "heading: loan"),
                {ScheduleHeading(), ScheduleLoanText(inputs, format)});
}

// ---- the table

namespace {

// The conventions of files: no symbol, no grouping, "." as the decimal point ("10000.00").
NumberFormat plainFormat()
{
    NumberFormat format;
    format.CurrencySymbol.clear();
    format.ThousandsSeparator.clear();
    format.DecimalPoint = ".";
    format.NegativeCurrencyPattern = 1; // "-1.1"
    return format;
}

} // namespace

std::vector<ScheduleColumn> ScheduleColumns(const ScheduleDocument &d)
{
    std::vector<ScheduleColumn> columns = SchedulePlainColumns(d);
    if (!d.Inputs.Changes.List.empty())
        columns.push_back({ScheduleColumnId::Note, "Note", CoreText("ScheduleText", "Note"),
                           CoreText("ScheduleText",
                                    "What changed at the payment: a lump sum, a new rate, a "
                                    "payment holiday"),
                           false});
    return columns;
}

std::vector<ScheduleColumn> SchedulePlainColumns(const ScheduleDocument &d)
{
    using Id = ScheduleColumnId;
    const bool monthly = d.Inputs.Frequency == PaymentFrequency::Monthly;
    std::vector<ScheduleColumn> columns = {
        {Id::Number, "No", CoreText("ScheduleText", "No", "column: the payment's number"),
         CoreText("ScheduleText", "The payment's number, or the year"), false},
        {Id::Date, "Date", CoreText("ScheduleText", "Date", "column"),
         CoreText("ScheduleText", "The payment's date"), false},
        {Id::Payment, "Payment", CoreText("ScheduleText", "Payment", "column"),
         monthly ? CoreText("ScheduleText",
                            "The regular monthly payment; the last one settles what is left")
                 : CoreText("ScheduleText", "The regular payment; the last one settles what is left"),
         true},
        {Id::Interest, "Interest", CoreText("ScheduleText", "Interest", "column"),
         monthly ? CoreText("ScheduleText",
                            "The interest of the month, on the balance before the payment")
                 : CoreText("ScheduleText",
                            "The interest of the period, on the balance before the payment"),
         true},
        {Id::Principal, "Principal", CoreText("ScheduleText", "Principal", "column"),
         CoreText("ScheduleText", "What the payment and the extra repay of the loan"), true},
        {Id::Extra, "Extra", CoreText("ScheduleText", "Extra", "column"),
         CoreText("ScheduleText", "The extra payment"), true},
        {Id::Balance, "Balance", CoreText("ScheduleText", "Balance", "column"),
         CoreText("ScheduleText", "What is still owed after the payment"), true},
    };
    if (d.RateColumn)
        columns.push_back({Id::Rate, "Rate", CoreText("ScheduleText", "Rate", "column"),
                           CoreText("ScheduleText", "The annual rate of the payment's interest"),
                           true});
    return columns;
}

std::vector<ScheduleLine> ScheduleLines(const ScheduleDocument &d, ScheduleLineSet set)
{
    std::vector<ScheduleLine> lines;
    const auto &months = d.Result.Months;
    switch (set) {
    case ScheduleLineSet::Months:
        lines.reserve(months.size() + 1);
        for (const ScheduleRow &m : months)
            lines.push_back({ScheduleLineKind::Month, &m});
        break;
    case ScheduleLineSet::Years:
        lines.reserve(d.Years.size() + 1);
        for (const ScheduleRow &y : d.Years)
            lines.push_back({ScheduleLineKind::Year, &y});
        break;
    case ScheduleLineSet::MonthsAndYears: {
        lines.reserve(months.size() + d.Years.size() + 1);
        std::size_t year = 0;
        for (std::size_t i = 0; i < months.size(); ++i) {
            lines.push_back({ScheduleLineKind::Month, &months[i]});
            const bool yearEnds = year + 1 < d.YearStarts.size() ? i + 1 == d.YearStarts[year + 1]
                                                                 : i + 1 == months.size();
            if (yearEnds && year < d.Years.size())
                lines.push_back({ScheduleLineKind::Year, &d.Years[year++]});
        }
        break;
    }
    }
    lines.push_back({ScheduleLineKind::Total, &d.Total});
    return lines;
}

std::string ScheduleDateText(const ScheduleDocument &d, const CivilDate &date)
{
    return FormatDate(date, d.Dates);
}

std::string ScheduleCellText(const ScheduleDocument &d, ScheduleColumnId column,
                             ScheduleLineKind kind, const ScheduleRow &row, ScheduleTextKind text)
{
    const bool plain = text == ScheduleTextKind::Plain;
    switch (column) {
    case ScheduleColumnId::Number:
        if (kind == ScheduleLineKind::Total)
            return plain ? std::string("Total") : CoreText("ScheduleText", "Total", "line");
        // By calendar year the number is the year itself: "2027".
        if (kind == ScheduleLineKind::Year && !plain
            && d.Grouping == ScheduleYearGrouping::LoanYears)
            return fill(CoreText("ScheduleText", "Year %1", "line"), {std::to_string(row.Number)});
        return std::to_string(row.Number);
    case ScheduleColumnId::Date:
        if (kind == ScheduleLineKind::Total)
            return {};
        return plain ? FormatIsoDate(row.Date) : ScheduleDateText(d, row.Date);
    case ScheduleColumnId::Balance:
        if (kind == ScheduleLineKind::Total)
            return {};
        break;
    case ScheduleColumnId::Rate: {
        if (kind == ScheduleLineKind::Total)
            return {};
        const std::string rate = ScheduleRateText(row.Rate, plain ? plainFormat() : d.Format);
        return plain ? rate.substr(0, rate.size() - 1) : rate; // without "%" in files
    }
    case ScheduleColumnId::Note:
        if (kind == ScheduleLineKind::Total)
            return {};
        {
            const EnglishCoreText english(plain);
            return ScheduleRowNote(row.Marks);
        }
    default:
        break;
    }
    const Cents amount = ScheduleCellAmount(column, row);
    return plain ? SchedulePlainMoneyText(amount) : money(d, amount);
}

void AppendScheduleCellText(std::string &out, const ScheduleDocument &d, ScheduleColumnId column,
                            ScheduleLineKind kind, const ScheduleRow &row, ScheduleTextKind text)
{
    // The figures of the lines are written straight into `out`, as ScheduleCellText writes
    // them; the words (the total, the year's caption, the rate and the note) come from there.
    const bool plain = text == ScheduleTextKind::Plain;
    if (kind != ScheduleLineKind::Total) {
        switch (column) {
        case ScheduleColumnId::Number:
            if (kind == ScheduleLineKind::Year && !plain
                && d.Grouping == ScheduleYearGrouping::LoanYears)
                break;
            {
                char digits[16];
                const auto end = std::to_chars(digits, digits + sizeof digits, row.Number).ptr;
                out.append(digits, static_cast<std::size_t>(end - digits));
            }
            return;
        case ScheduleColumnId::Date:
            if (plain)
                AppendIsoDate(out, row.Date);
            else
                AppendDate(out, row.Date, d.Dates);
            return;
        case ScheduleColumnId::Payment:
        case ScheduleColumnId::Interest:
        case ScheduleColumnId::Principal:
        case ScheduleColumnId::Extra:
        case ScheduleColumnId::Balance:
            if (plain)
                AppendPlainCents(out, ScheduleCellAmount(column, row));
            else
                AppendCurrencyCents(out, ScheduleCellAmount(column, row), d.Format);
            return;
        case ScheduleColumnId::Rate:
        case ScheduleColumnId::Note:
            break;
        }
    }
    out += ScheduleCellText(d, column, kind, row, text);
}

// ---- the summary

std::vector<ScheduleSummaryItem> ScheduleSummary(const ScheduleDocument &d)
{
    using Id = ScheduleSummaryId;
    const ScheduleInputs &in = d.Inputs;
    const ScheduleTotals &t = d.Result.Totals;
    const bool monthly = in.Frequency == PaymentFrequency::Monthly;
    std::vector<ScheduleSummaryItem> items = {
        {Id::Amount, "Amount", CoreText("ScheduleText", "Loan amount"), money(d, in.Amount), CoreText("ScheduleText", "Loan amount")},
        {Id::Rate, "Rate", CoreText("ScheduleText", "Interest rate"), ScheduleRateText(in.Rate, d.Format), CoreText("ScheduleText", "Interest rate")},
        {Id::Term, "Term", CoreText("ScheduleText", "Term", "summary"), ScheduleTermText(in.Years), CoreText("ScheduleText", "Term", "summary")},
    };
    if (!monthly) {
        std::string plan = ScheduleFrequencyText(in.Frequency);
        if (IsAccelerated(in.Frequency))
            plan += fill(in.Frequency == PaymentFrequency::AcceleratedBiweekly
                             ? CoreText("ScheduleText", " (half the monthly payment of %1)")
                             : CoreText("ScheduleText", " (a quarter of the monthly payment of %1)"),
                         {money(d, in.Payment)});
        items.push_back({Id::Plan, "Plan", CoreText("ScheduleText", "Pay"), plan, CoreText("ScheduleText", "Payment plan")});
    }
    if (in.Compounding != InterestCompounding::PerPayment)
        items.push_back({Id::Compounding, "Compounding", CoreText("ScheduleText", "Interest compounded"),
                         ScheduleCompoundingText(in.Compounding), CoreText("ScheduleText", "Interest compounded")});
    if (monthly)
        items.push_back(
            {Id::Payment, "Payment", CoreText("ScheduleText", "Monthly payment"), money(d, in.Payment), CoreText("ScheduleText", "Monthly payment")});
    else
        items.push_back(
            {Id::Payment, "Payment", CoreText("ScheduleText", "Payment", "summary"), money(d, d.Result.RegularPayment), CoreText("ScheduleText", "Each payment")});
    if (in.LoanDate)
        items.push_back({Id::LoanDate, "LoanDate", CoreText("ScheduleText", "Loan date"),
                         ScheduleDateText(d, d.Result.LoanDate), CoreText("ScheduleText", "Loan date")});
    items.insert(
        items.end(),
        {
            {Id::FirstPayment, "FirstPayment", CoreText("ScheduleText", "First payment"),
             ScheduleDateText(d, in.FirstPayment), CoreText("ScheduleText", "First payment date")},
            monthly ? ScheduleSummaryItem {Id::Extra, "Extra", CoreText("ScheduleText", "Extra each month"),
                                           money(d, in.Extra), CoreText("ScheduleText", "Extra payment each month")}
                    : ScheduleSummaryItem {Id::Extra, "Extra", CoreText("ScheduleText", "Extra each payment"),
                                           money(d, in.Extra), CoreText("ScheduleText", "Extra with each payment")},
            {Id::Count, "Count", CoreText("ScheduleText", "Payments", "summary"), ScheduleCountText(t.Count, d.Format),
             CoreText("ScheduleText", "Number of payments")},
            {Id::LastPayment, "Payoff", CoreText("ScheduleText", "Last payment"), ScheduleDateText(d, t.Payoff),
             CoreText("ScheduleText", "Last payment date")},
            {Id::TotalPaid, "TotalPaid", CoreText("ScheduleText", "Total paid"), money(d, d.TotalPaid), CoreText("ScheduleText", "Total paid")},
            {Id::TotalInterest, "TotalInterest", CoreText("ScheduleText", "Total interest"), money(d, t.Interest),
             CoreText("ScheduleText", "Total interest")},
        });
    const std::optional<ScheduleSavings> &s = d.Result.Savings;
    const bool saves = s.has_value();
    items.push_back(
        {Id::PaymentsSaved, "Saved", CoreText("ScheduleText", "Payments saved"),
         saves ? SchedulePaymentsText(s->PaymentsSaved, in.Frequency, d.Format) : std::string(),
         CoreText("ScheduleText", "Payments saved"), saves});
    // Under a negative rate paying sooner forgoes interest the lender would have paid.
    if (saves && s->InterestSaved < 0)
        items.push_back({Id::InterestSaved, "InterestSaved", CoreText("ScheduleText", "Interest added"),
                         money(d, -s->InterestSaved), CoreText("ScheduleText", "Interest the extra payment adds"), true});
    else
        items.push_back({Id::InterestSaved, "InterestSaved", CoreText("ScheduleText", "Interest saved"),
                         saves ? money(d, s->InterestSaved) : std::string(), CoreText("ScheduleText", "Interest saved"),
                         saves});

    // What the loan costs, as lenders disclose it.
    const std::optional<LoanDisclosure> &c = d.Disclosure;
    const bool disclosed = c.has_value();
    auto shown = [&](auto value) { return disclosed ? value() : std::string(); };
    items.push_back({Id::Fees, "Fees", CoreText("ScheduleText", "Fees at the start"),
                     shown([&] { return money(d, c->Fees); }), CoreText("ScheduleText", "Fees paid at the start"),
                     disclosed && c->Fees > 0});
    items.push_back({Id::Points, "Points", CoreText("ScheduleText", "Points", "summary"),
                     shown([&] {
                         return ScheduleRateText(in.Points, d.Format) + " (" + money(d, c->Points)
                             + ")";
                     }),
                     CoreText("ScheduleText", "Points paid at the start"), disclosed && c->Points > 0});
    items.push_back({Id::Apr, "Apr", AprCaption(),
                     shown([&] {
                         return c->Apr.Percent ? CostRateText(*c->Apr.Percent, AprDecimals, d.Format)
                                               : NoRateText();
                     }),
                     AprCaption(), disclosed});
    items.push_back({Id::FinanceCharge, "FinanceCharge", FinanceChargeCaption(),
                     shown([&] { return money(d, c->FinanceCharge); }), FinanceChargeCaption(),
                     disclosed});
    items.push_back({Id::AmountFinanced, "AmountFinanced", AmountFinancedCaption(),
                     shown([&] { return money(d, c->AmountFinanced); }), AmountFinancedCaption(),
                     disclosed});
    items.push_back({Id::TotalOfPayments, "TotalOfPayments", TotalOfPaymentsCaption(),
                     shown([&] { return money(d, c->TotalOfPayments); }),
                     TotalOfPaymentsCaption(), disclosed});
    items.push_back({Id::Aprc, "Aprc", AprcCaption(),
                     shown([&] {
                         return c->Aprc ? CostRateText(*c->Aprc, AprcDecimals, d.Format)
                                        : NoRateText();
                     }),
                     CoreText("ScheduleText", "Annual percentage rate of charge, as the European Union reckons it"),
                     disclosed});
    return items;
}

std::vector<std::pair<std::string, std::string>> ScheduleDisclosureLines(const ScheduleDocument &d)
{
    if (!d.Disclosure)
        return {};
    const EnglishCoreText english; // lines of files
    const LoanDisclosure &c = *d.Disclosure;
    auto rate = [](const std::optional<long double> &percent) {
        return percent ? FormatPlainDecimal(*percent, MachineRateDecimals) : std::string();
    };
    return {{"APR", rate(c.Apr.Percent)},
            {"APRC", rate(c.Aprc)},
            {FinanceChargeCaption(), SchedulePlainMoneyText(c.FinanceCharge)},
            {AmountFinancedCaption(), SchedulePlainMoneyText(c.AmountFinanced)}};
}

std::string ScheduleDisclosureDelimitedText(const ScheduleDocument &d, char separator,
                                            std::string_view lineEnd)
{
    std::string out;
    for (const auto &[caption, value] : ScheduleDisclosureLines(d))
        out += DelimitedField(caption, separator) + separator + DelimitedField(value, separator)
            + std::string(lineEnd);
    return out;
}

// ---- the changes during the loan

std::vector<ScheduleChangeRow> ScheduleChangeRows(const ScheduleDocument &d, ScheduleTextKind text)
{
    const bool plain = text == ScheduleTextKind::Plain;
    const EnglishCoreText english(plain);
    std::vector<ScheduleChangeRow> rows;
    for (const ChangeLine &line :
         ChangeLines(d.Inputs.Changes, d.Result.ChangeEffects, plain ? plainFormat() : d.Format))
        rows.push_back({plain ? FormatIsoDate(line.Date) : ScheduleDateText(d, line.Date),
                        line.Kind, line.Value, line.Effect});
    return rows;
}

std::vector<std::string> ScheduleChangeSentences(const ScheduleDocument &d)
{
    std::vector<std::string> sentences;
    const std::vector<ChangeLine> lines
        = ChangeLines(d.Inputs.Changes, d.Result.ChangeEffects, d.Format);
    for (const ChangeLine &line : lines) {
        const std::string what = line.Value.empty() ? line.Kind : line.Kind + " " + line.Value;
        std::string effect;
        if (line.Index < d.Result.ChangeEffects.size())
            effect = ChangeEffectText(d.Result.ChangeEffects[line.Index], ChangeTextPlace::InSentence);
        sentences.push_back(
            effect.empty()
                ? fill(CoreText("ScheduleText", "%1: %2", "date: change"),
                       {ScheduleDateText(d, line.Date), what})
                : fill(CoreText("ScheduleText", "%1: %2 (%3)", "date: change (effect)"),
                       {ScheduleDateText(d, line.Date), what, effect}));
    }
    if (!sentences.empty())
        for (std::string &choice : ChangeChoicesText(d.Inputs.Changes))
            sentences.push_back(std::move(choice));
    return sentences;
}

std::vector<std::size_t> ScheduleMarkedPayments(const ScheduleDocument &d)
{
    constexpr unsigned dated = ChangeMark::LumpSum | ChangeMark::YearlyExtra
        | ChangeMark::RateChange | ChangeMark::PaymentHoliday;
    std::vector<std::size_t> marked;
    const std::vector<ScheduleRow> &months = d.Result.Months;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const unsigned marks = months[i].Marks;
        const bool startsInterestOnly = (marks & ChangeMark::InterestOnly)
            && (i == 0 || !(months[i - 1].Marks & ChangeMark::InterestOnly));
        if ((marks & dated) || startsInterestOnly)
            marked.push_back(i);
    }
    return marked;
}

std::string ScheduleChangesDelimitedText(const ScheduleDocument &d, char separator,
                                         std::string_view lineEnd)
{
    const EnglishCoreText english; // lines of files
    const std::vector<ScheduleChangeRow> rows = ScheduleChangeRows(d, ScheduleTextKind::Plain);
    if (rows.empty())
        return {};
    std::string out(lineEnd);
    auto line = [&](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (const std::string_view f : fields) {
            if (!first)
                out += separator;
            out += DelimitedField(f, separator);
            first = false;
        }
        out += lineEnd;
    };
    line({"Date", "Change", "Amount or rate", "Applies"});
    for (const ScheduleChangeRow &row : rows)
        line({row.Date, row.Kind, row.Value, row.Effect});
    for (const std::string &choice : ChangeChoicesText(d.Inputs.Changes))
        line({choice});
    return out;
}

// ---- notices

std::vector<ScheduleNotice> ScheduleNotices(const ScheduleDocument &d)
{
    std::vector<ScheduleNotice> notices;
    const auto &months = d.Result.Months;
    if (months.empty())
        return notices;
    const ScheduleRow &last = months.back();
    const Cents lastPaid = last.Payment + last.Extra;
    const std::string lastText = money(d, lastPaid);
    const std::string lastDate = ScheduleDateText(d, last.Date);
    if (d.Result.OddDays != 0) {
        const long long days = d.Result.OddDays < 0 ? -d.Result.OddDays : d.Result.OddDays;
        const Cents interest = d.Result.OddDaysInterest;
        notices.push_back(
            {ScheduleNoticeId::OddDays,
             fill(d.Result.OddDays > 0
                      ? CoreText("ScheduleText",
                                 "The first period is %1 longer than a regular one: their "
                                 "interest, %2, is added to the first payment.")
                      : CoreText("ScheduleText",
                                 "The first period is %1 shorter than a regular one: their "
                                 "interest, %2, is taken off the first payment."),
                  {CoreText("ScheduleText", "%n day(s)", nullptr, int(days)),
                   money(d, interest < 0 ? -interest : interest)})});
    }
    if (d.Result.PaymentBelowInterest) {
        notices.push_back({ScheduleNoticeId::PaymentBelowInterest,
                           fill(CoreText("ScheduleText",
                                         "The payment does not cover the interest: the last "
                                         "payment repays the rest of the loan, %1 on %2."),
                                {lastText, lastDate})});
        return notices;
    }
    // Interest-only payments that the user asked for are no surprise.
    if (months.size() > 1 && months.front().Principal == 0
        && !(months.front().Marks & ChangeMark::InterestOnly)) {
        notices.push_back({ScheduleNoticeId::NoPrincipal,
                           fill(CoreText("ScheduleText",
                                         "The payment only pays the interest and repays nothing "
                                         "of the loan: the last payment repays all of it, %1 on "
                                         "%2."),
                                {lastText, lastDate})});
        return notices;
    }
    // In 128 bits: twice the largest payment does not fit in 64.
    __extension__ typedef __int128 Int128;
    const Int128 regular = Int128(d.Result.RegularPayment) + d.Inputs.Extra;
    if (months.size() > 1 && Int128(lastPaid) > 2 * regular)
        notices.push_back({ScheduleNoticeId::LargeLastPayment,
                           fill(CoreText("ScheduleText",
                                         "The last payment, %1 on %2, is more than twice the "
                                         "regular payment."),
                                {lastText, lastDate})});
    return notices;
}

// ---- messages

std::string ScheduleOverflowMessage()
{
    return CoreText("ScheduleText",
                    "The schedule of this loan cannot be calculated: its amounts grow beyond what "
                    "can be held to the cent.");
}

std::string ScheduleNoScheduleMessage()
{
    return CoreText("ScheduleText",
                    "This loan has no schedule: it needs an amount and a payment above zero and a "
                    "term of 1 to 999 years.");
}

std::string ScheduleExtraOverflowMessage()
{
    return CoreText("ScheduleText", "The extra payment is too large to lay the loan out.");
}

std::string ScheduleCostOverflowMessage()
{
    return CoreText("ScheduleText", "The fees or the points are too large to lay the loan out.");
}

std::string ScheduleTermsRefusedMessage(const std::string &reason)
{
    return fill(CoreText("ScheduleText", "This loan cannot be laid out with these terms: %1."),
                {reason});
}

std::string ScheduleChangeRefusedMessage(const std::string &reason)
{
    return fill(CoreText("ScheduleText", "This loan cannot be laid out with that change: %1."),
                {reason});
}

std::string ScheduleExtraRefusedMessage()
{
    return CoreText("ScheduleText", "This loan cannot be laid out with that extra payment.");
}

// ---- the chart in words

ScheduleChartLabels ScheduleChartTexts()
{
    return {CoreText("ScheduleText", "Balance", "chart"),
            CoreText("ScheduleText", "Payments per year"),
            CoreText("ScheduleText", "Balance", "legend"),
            CoreText("ScheduleText", "Principal", "legend"),
            CoreText("ScheduleText", "Interest", "legend"),
            CoreText("ScheduleText", "Rest the pointer on a year to see its figures.")};
}

namespace {

// The chart's marks in words, after its description.
std::string changesOnTheChart(const ScheduleDocument &d)
{
    const std::size_t marks = ScheduleMarkedPayments(d).size();
    if (marks == 0)
        return {};
    return " "
        + CoreText("ScheduleText",
                   "A mark on the balance line shows the payment where a change applies.",
                   nullptr, int(marks));
}

} // namespace

std::string ScheduleChartDescription(const ScheduleDocument &d)
{
    if (d.Years.empty())
        return {};
    Cents mostInterest = d.Years.front().Interest;
    for (const ScheduleRow &y : d.Years)
        mostInterest = std::max(mostInterest, y.Interest);
    const ScheduleRow &first = d.Years.front();
    const ScheduleRow &last = d.Years.back();
    return fill(CoreText("ScheduleText",
                         "Chart of the balance and of each year's interest and principal. The "
                         "balance falls from %1 to %2 over %3, the last payment on %4. In the "
                         "first year %5 goes to interest and %6 to principal; in the last year %7 "
                         "to interest and %8 to principal. The most interest paid in one year is "
                         "%9. The table lists every figure."),
                {money(d, d.Inputs.Amount), money(d, last.Balance),
                 SchedulePaymentsText(d.Result.Totals.Count, d.Inputs.Frequency, d.Format),
                 ScheduleDateText(d, d.Result.Totals.Payoff), money(d, first.Interest),
                 money(d, first.Principal), money(d, last.Interest), money(d, last.Principal),
                 money(d, mostInterest)})
        + changesOnTheChart(d);
}

std::array<std::string, 2> ScheduleYearFigureLines(const ScheduleDocument &d, Cents interest,
                                                   Cents principal, Cents balance)
{
    return {fill(CoreText("ScheduleText", "interest %1, principal %2,"),
                 {money(d, interest), money(d, principal)}),
            fill(CoreText("ScheduleText", "balance %1"), {money(d, balance)})};
}

std::array<std::string, 3> ScheduleYearLines(const ScheduleDocument &d, int yearIndex)
{
    if (yearIndex < 0 || yearIndex >= int(d.Years.size()))
        return {};
    const ScheduleRow &y = d.Years[std::size_t(yearIndex)];
    const auto [paid, owed] = ScheduleYearFigureLines(d, y.Interest, y.Principal, y.Balance);
    // Calendar years are named by their number alone ("2027"), the loan's years as "Year 3".
    return {fill(d.Grouping == ScheduleYearGrouping::CalendarYears
                     ? CoreText("ScheduleText", "%1 (to %2):", "calendar year")
                     : CoreText("ScheduleText", "Year %1 (to %2):"),
                 {std::to_string(y.Number), ScheduleDateText(d, y.Date)}),
            paid, owed};
}

std::string ScheduleYearText(const ScheduleDocument &d, int yearIndex)
{
    const std::array<std::string, 3> lines = ScheduleYearLines(d, yearIndex);
    return lines[0].empty() ? std::string() : lines[0] + " " + lines[1] + " " + lines[2];
}

// ---- the plans side by side

std::vector<SchedulePlanColumn> SchedulePlanColumns()
{
    using Id = SchedulePlanColumnId;
    return {
        {Id::Plan, "Plan", CoreText("ScheduleText", "Plan", "column"),
         CoreText("ScheduleText", "How often the loan is paid"), false},
        {Id::Payment, "Payment", CoreText("ScheduleText", "Payment", "column"),
         CoreText("ScheduleText", "Each regular payment of the plan"), true},
        {Id::Payments, "Payments", CoreText("ScheduleText", "Payments", "column"),
         CoreText("ScheduleText", "How many payments repay the loan"), true},
        {Id::Payoff, "Payoff", CoreText("ScheduleText", "Payoff", "column"),
         CoreText("ScheduleText", "The date of the last payment"), false},
        {Id::Interest, "Interest", CoreText("ScheduleText", "Interest", "column"),
         CoreText("ScheduleText", "All the interest paid under the plan"), true},
        {Id::Saved, "Saved", CoreText("ScheduleText", "Saved", "column"),
         CoreText("ScheduleText", "The interest saved against paying monthly"), true},
    };
}

std::string SchedulePlanCellText(const ScheduleDocument &d, SchedulePlanColumnId column,
                                 const PlanComparison &plan, ScheduleTextKind text)
{
    const bool plain = text == ScheduleTextKind::Plain;
    auto amount = [&](Cents c) { return plain ? SchedulePlainMoneyText(c) : money(d, c); };
    switch (column) {
    case SchedulePlanColumnId::Plan: {
        if (plain)
            return std::string(FrequencyKeyword(plan.Frequency));
        std::string words = ScheduleFrequencyText(plan.Frequency);
        if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
            words[0] = static_cast<char>(words[0] - 'a' + 'A');
        return words;
    }
    case SchedulePlanColumnId::Payment:
        return amount(plan.Payment);
    case SchedulePlanColumnId::Payments:
        return plain ? std::to_string(plan.Count) : ScheduleCountText(plan.Count, d.Format);
    case SchedulePlanColumnId::Payoff:
        return plain ? FormatIsoDate(plan.Payoff) : ScheduleDateText(d, plan.Payoff);
    case SchedulePlanColumnId::Interest:
        return amount(plan.Interest);
    case SchedulePlanColumnId::Saved:
        return amount(plan.Saved);
    }
    return {};
}

std::string SchedulePlansDelimitedText(const ScheduleDocument &d,
                                       const std::vector<PlanComparison> &plans, char separator,
                                       std::string_view lineEnd)
{
    const std::vector<SchedulePlanColumn> columns = SchedulePlanColumns();
    std::string out;
    auto line = [&](auto field) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out += separator;
            out += DelimitedField(field(columns[i]), separator);
        }
        out += lineEnd;
    };
    // The headings of files are the columns' names, English in every language.
    line([](const SchedulePlanColumn &c) { return c.Name; });
    for (const PlanComparison &plan : plans)
        line([&](const SchedulePlanColumn &c) {
            return SchedulePlanCellText(d, c.Id, plan, ScheduleTextKind::Plain);
        });
    return out;
}

std::string SchedulePlansExplanation()
{
    return CoreText("ScheduleText",
                    "The accelerated plans pay half the monthly payment every two weeks, or a "
                    "quarter of it every week. A year has 26 two-week periods, so they pay the "
                    "equivalent of 13 monthly payments a year instead of 12: the extra payment "
                    "goes to the principal, and the loan ends years sooner with less interest.");
}

std::string SchedulePlansHeading()
{
    return CoreText("ScheduleText", "Payment plans side by side");
}

// ---- files and the clipboard

namespace {

// DelimitedField appended to `out`: a file of 999 years has 84,000 fields, almost all plain,
// which are copied once and looked through once.
void appendDelimitedField(std::string &out, std::string_view text, char separator)
{
    const bool plain = std::none_of(text.begin(), text.end(), [separator](char ch) {
        return ch == separator || ch == '"' || ch == '\r' || ch == '\n';
    });
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (char ch : text) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

} // namespace

std::string DelimitedField(std::string_view text, char separator)
{
    std::string field;
    appendDelimitedField(field, text, separator);
    return field;
}

namespace {

template<class Line>
void forEachPlainLine(const ScheduleDocument &d, ScheduleLineSet set, Line &&line)
{
    // Files and the clipboard's cells are English in every language: their headings are the
    // columns' names.
    const EnglishCoreText english;
    const std::vector<ScheduleColumn> columns = SchedulePlainColumns(d);
    std::vector<std::string> fields;
    fields.reserve(columns.size());
    for (const ScheduleColumn &c : columns)
        fields.push_back(c.Name);
    line(fields, true);
    for (const ScheduleLine &l : ScheduleLines(d, set)) {
        fields.clear();
        for (const ScheduleColumn &c : columns)
            fields.push_back(ScheduleCellText(d, c.Id, l.Kind, *l.Row, ScheduleTextKind::Plain));
        line(fields, false);
    }
}

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

std::string ScheduleDelimitedText(const ScheduleDocument &d, ScheduleLineSet set, char separator,
                                  std::string_view lineEnd)
{
    // The lines of forEachPlainLine (English in every language, headed by the columns' names).
    const EnglishCoreText english;
    const std::vector<ScheduleColumn> columns = SchedulePlainColumns(d);
    const std::vector<ScheduleLine> lines = ScheduleLines(d, set);
    std::string out;
    out.reserve((lines.size() + 1) * (columns.size() * 10 + lineEnd.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += separator;
        appendDelimitedField(out, columns[i].Name, separator);
    }
    out += lineEnd;
    const auto quoted
        = [separator](char ch) { return ch == separator || ch == '"' || ch == '\r' || ch == '\n'; };
    // The numbers, dates and amounts of the lines hold digits, "-" and "." only: unless the
    // separator is one of those, none needs quotes, and each line's are written into one
    // buffer by pointer and added to the text at once. The other fields (the Total line's
    // words, the rates) are written as AppendScheduleCellText writes them and quoted where
    // they need it.
    const bool figuresPlain
        = std::string_view("0123456789-.\"\r\n").find(separator) == std::string_view::npos;
    // Room for the figures of a line between two flushes (eight of them, a separator before
    // each), and a line end of one character.
    char line[8 * (IsoDateRoom + 1) + 1];
    static_assert(IsoDateRoom >= PlainCentsRoom && IsoDateRoom >= 12);
    char *const flushAt = line + sizeof line - 1 - (IsoDateRoom + 1);
    for (const ScheduleLine &l : lines) {
        char *at = line;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (at > flushAt) {
                out.append(line, at);
                at = line;
            }
            if (i > 0)
                *at++ = separator;
            const ScheduleColumnId id = columns[i].Id;
            if (figuresPlain && l.Kind != ScheduleLineKind::Total) {
                switch (id) {
                case ScheduleColumnId::Number:
                    at = std::to_chars(at, at + 12, l.Row->Number).ptr;
                    continue;
                case ScheduleColumnId::Date:
                    at = WriteIsoDate(at, l.Row->Date);
                    continue;
                case ScheduleColumnId::Payment:
                case ScheduleColumnId::Interest:
                case ScheduleColumnId::Principal:
                case ScheduleColumnId::Extra:
                case ScheduleColumnId::Balance:
                    at = WritePlainCents(at, ScheduleCellAmount(id, *l.Row));
                    continue;
                case ScheduleColumnId::Rate:
                case ScheduleColumnId::Note:
                    break;
                }
            }
            out.append(line, at);
            at = line;
            // Written in place; a field that needs quotes is taken out again and written
            // quoted.
            const std::size_t start = out.size();
            AppendScheduleCellText(out, d, id, l.Kind, *l.Row, ScheduleTextKind::Plain);
            if (std::any_of(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), quoted)) {
                const std::string field = out.substr(start);
                out.resize(start);
                appendDelimitedField(out, field, separator);
            }
        }
        if (lineEnd.size() == 1)
            *at++ = lineEnd.front();
        out.append(line, at);
        if (lineEnd.size() != 1)
            out += lineEnd;
    }
    return out;
}

std::string ScheduleCsv(const ScheduleDocument &d, ScheduleLineSet set)
{
    return ScheduleDelimitedText(d, set, ',', "\r\n");
}

std::string ScheduleTsv(const ScheduleDocument &d, ScheduleLineSet set)
{
    return ScheduleDelimitedText(d, set, '\t', "\n");
}

std::string ScheduleHtml(const ScheduleDocument &d, std::string_view caption, ScheduleLineSet set)
{
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body><table>";
    if (!caption.empty())
        out += "<caption>" + escapeHtml(caption) + "</caption>";
    forEachPlainLine(d, set, [&](const std::vector<std::string> &fields, bool head) {
        out += "<tr>";
        for (const std::string &f : fields)
            out += (head ? "<th>" : "<td>") + escapeHtml(f) + (head ? "</th>" : "</td>");
        out += "</tr>\n";
    });
    out += "</table>";
    // The changes during the loan in a table of their own.
    const EnglishCoreText english;
    const std::vector<ScheduleChangeRow> changes = ScheduleChangeRows(d, ScheduleTextKind::Plain);
    if (!changes.empty()) {
        out += "<table><caption>Changes during the loan</caption>"
               "<tr><th>Date</th><th>Change</th><th>Amount or rate</th><th>Applies</th></tr>\n";
        for (const ScheduleChangeRow &row : changes)
            out += "<tr><td>" + escapeHtml(row.Date) + "</td><td>" + escapeHtml(row.Kind)
                + "</td><td>" + escapeHtml(row.Value) + "</td><td>" + escapeHtml(row.Effect)
                + "</td></tr>\n";
        out += "</table>";
        for (const std::string &choice : ChangeChoicesText(d.Inputs.Changes))
            out += "<p>" + escapeHtml(choice) + "</p>";
    }
    out += "</body></html>";
    return out;
}
