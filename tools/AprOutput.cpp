// SPDX-License-Identifier: MIT
// ratemesh-table's --apr: the annual percentage rate of any payment stream.
#include "AprOutput.h"

#include "CoreText.h"
#include "CostText.h"

#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr int MaxGroupCount = 1'000'000;

const std::pair<const char *, StreamFrequency> Frequencies[] = {
    {"monthly", StreamFrequency::Monthly},
    {"semi-monthly", StreamFrequency::SemiMonthly},
    {"biweekly", StreamFrequency::Biweekly},
    {"weekly", StreamFrequency::Weekly},
    {"quarterly", StreamFrequency::Quarterly},
    {"semi-annual", StreamFrequency::SemiAnnual},
    {"annual", StreamFrequency::Annual},
    {"every-4-weeks", StreamFrequency::EveryFourWeeks},
    {"every-2-months", StreamFrequency::EveryTwoMonths},
    {"single", StreamFrequency::Single},
};

PaymentGroup readGroup(const std::string &text)
{
    auto bad = [&](const std::string &reason) {
        return UsageError {FillText(CoreText("Tool", "--payments '%1': %2"), {text, reason})};
    };
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t colon = text.find(':', from);
        parts.push_back(text.substr(from, colon == std::string::npos ? colon : colon - from));
        if (colon == std::string::npos)
            break;
        from = colon + 1;
    }
    if (parts.size() != 4)
        throw bad(CoreText("Tool", "not of the form COUNT:AMOUNT:FREQUENCY:FIRST-DATE"));

    PaymentGroup group;
    const std::string &count = parts[0];
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), group.Count);
    if (count.empty() || ec != std::errc() || end != count.data() + count.size()
        || group.Count < 1 || group.Count > MaxGroupCount)
        throw bad(FillText(CoreText("Tool", "the count '%1' is not a whole number from 1 to %2"),
                           {count, std::to_string(MaxGroupCount)}));

    const std::optional<Cents> amount = ParseCents(parts[1]);
    if (!amount || *amount <= 0)
        throw bad(FillText(CoreText("Tool", "the amount '%1' is not a plain decimal amount above 0"),
                           {parts[1]}));
    group.Amount = *amount;

    bool known = false;
    std::string names;
    for (const auto &[name, frequency] : Frequencies) {
        if (parts[2] == name) {
            group.Frequency = frequency;
            known = true;
        }
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    if (!known)
        throw bad(FillText(CoreText("Tool", "the frequency '%1' is not one of %2"), {parts[2], names}));
    if (group.Frequency == StreamFrequency::Single && group.Count != 1)
        throw bad(CoreText("Tool", "a single payment has the count 1"));

    const std::optional<CivilDate> first = ParseIsoDate(parts[3]);
    if (!first)
        throw bad(FillText(CoreText("Tool", "the date '%1' is not of the form YYYY-MM-DD"), {parts[3]}));
    group.First = *first;
    return group;
}

std::string unitTimeLine(const UnitTime &time)
{
    return std::to_string(time.OddNumerator) + "/" + std::to_string(time.OddDenominator);
}

} // namespace

PaymentStream aprStream(const Options &o)
{
    PaymentStream stream;
    if (!o.advanceText)
        throw UsageError {FillText(CoreText("Tool", "%1 needs %2"), {"--apr", "--advance"})};
    const std::optional<Cents> advance = ParseCents(*o.advanceText);
    if (!advance || *advance <= 0)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a plain decimal amount above 0"),
                                   {"--advance", *o.advanceText})};
    stream.Advance = *advance;
    if (!o.advanceDateText)
        throw UsageError {FillText(CoreText("Tool", "%1 needs %2"), {"--apr", "--advance-date"})};
    const std::optional<CivilDate> date = ParseIsoDate(*o.advanceDateText);
    if (!date)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a date of the form YYYY-MM-DD"),
                                   {"--advance-date", *o.advanceDateText})};
    stream.AdvanceDate = *date;
    if (o.paymentGroupTexts.empty())
        throw UsageError {CoreText("Tool", "--apr needs at least one --payments group")};

    for (const std::string &text : o.paymentGroupTexts) {
        const PaymentGroup group = readGroup(text);
        std::vector<StreamPayment> payments;
        try {
            payments = GroupPayments(group);
        } catch (const std::invalid_argument &e) {
            throw UsageError {FillText(CoreText("Tool", "--payments '%1': %2"), {text, e.what()})};
        }
        if (DaysBetween(stream.AdvanceDate, payments.front().Date) < 0)
            throw UsageError {FillText(CoreText("Tool", "--payments '%1': the first payment comes "
                                                        "before the advance on %2"),
                                       {text, FormatIsoDate(stream.AdvanceDate)})};
        if (!stream.Payments.empty()
            && DaysBetween(stream.Payments.back().Date, payments.front().Date) <= 0)
            throw UsageError {FillText(CoreText("Tool", "--payments '%1': the group begins on %2, "
                                                        "not after the group before it, which "
                                                        "ends on %3"),
                                       {text, FormatIsoDate(payments.front().Date),
                                        FormatIsoDate(stream.Payments.back().Date)})};
        stream.Payments.insert(stream.Payments.end(), payments.begin(), payments.end());
    }
    return stream;
}

std::optional<std::string> aprReport(const PaymentStream &stream, const Options &o,
                                     const NumberFormat &format)
{
    const bool text = o.output == OutputFormat::Text;
    // tsv and csv are for scripts: their lines are English in every language.
    const EnglishCoreText english(!text);
    const std::string separator = o.output == OutputFormat::Csv ? "," : "\t";
    const std::string end = o.output == OutputFormat::Csv ? "\r\n" : "\n";
    auto line = [&](const std::string &caption, const std::string &value) {
        return (text ? FillText(CoreText("Tool", "%1: %2", "caption: value"), {caption, value})
                     : caption + separator + value)
            + end;
    };
    std::string out;
    if (o.method == AprMethod::Us) {
        const UsApr apr = UsAnnualPercentageRate(stream);
        if (!apr.Percent)
            return std::nullopt;
        out = text ? line(AprCaption(), CostRateText(*apr.Percent, AprDecimals, format))
                   : line("APR", FormatPlainDecimal(*apr.Percent, MachineRateDecimals));
        if (o.explain) {
            if (text) {
                out += line(CoreText("Tool", "Unit period"),
                            FillText(CoreText("Tool", "%1, %2 a year", "unit period, units a year"),
                                     {UnitPeriodText(apr.Unit), UnitsPerYearText(apr.UnitsPerYear)}));
                out += line(CoreText("Tool", "First payment", "apr"),
                            FillText(CoreText("Tool", "after %1", "unit periods"),
                                     {UnitTimeText(apr.FirstPayment)}));
            } else {
                out += line("Unit period", UnitPeriodText(apr.Unit));
                out += line("Unit periods a year", UnitsPerYearText(apr.UnitsPerYear));
                out += line("First payment unit periods", std::to_string(apr.FirstPayment.Whole));
                out += line("First payment odd fraction", unitTimeLine(apr.FirstPayment));
            }
        }
    } else {
        const std::optional<long double> aprc = EuAnnualPercentageRateOfCharge(stream);
        if (!aprc)
            return std::nullopt;
        out = text ? line(AprcCaption(), CostRateText(*aprc, AprcDecimals, format))
                   : line("APRC", FormatPlainDecimal(*aprc, MachineRateDecimals));
        if (o.explain) {
            const long long days = DaysBetween(stream.AdvanceDate, stream.Payments.front().Date);
            const std::string years = FormatPlainDecimal(days / 365.0L, 4);
            if (text) {
                // In the text the years take the locale's decimal point, as the rate does.
                std::string shownYears = years;
                if (const std::size_t point = shownYears.find('.'); point != std::string::npos)
                    shownYears.replace(point, 1, format.DecimalPoint);
                out += line(CoreText("Tool", "Time"),
                            CoreText("Tool", "days from the advance over 365"));
                out += line(CoreText("Tool", "First payment", "apr"),
                            FillText(CoreText("Tool", "%1 days, %2 years", "days, fractional years"),
                                     {std::to_string(days), shownYears}));
            } else {
                out += line("Days a year", "365");
                out += line("First payment days", std::to_string(days));
                out += line("First payment years", years);
            }
        }
    }
    return out;
}

int runApr(const Options &options, const NumberFormat &format)
{
    std::optional<std::string> out;
    try {
        out = aprReport(aprStream(options), options, format);
    } catch (const UsageError &e) {
        complain(e.reason);
        return ExitUsage;
    } catch (const std::invalid_argument &e) {
        complain(e.what());
        return ExitUsage;
    }
    if (!out) {
        complain(NoRateMessage());
        return ExitMathError;
    }
    std::fwrite(out->data(), 1, out->size(), stdout);
    return finishOutput(ExitComplete);
}
