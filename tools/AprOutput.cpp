// SPDX-License-Identifier: MIT
// ratemesh-table's --apr: the annual percentage rate of any payment stream.
#include "AprOutput.h"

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
    const std::string option = "--payments '" + text + "': ";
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
        throw UsageError {option + "not of the form COUNT:AMOUNT:FREQUENCY:FIRST-DATE"};

    PaymentGroup group;
    const std::string &count = parts[0];
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), group.Count);
    if (count.empty() || ec != std::errc() || end != count.data() + count.size()
        || group.Count < 1 || group.Count > MaxGroupCount)
        throw UsageError {option + "the count '" + count + "' is not a whole number from 1 to "
                          + std::to_string(MaxGroupCount)};

    const std::optional<Cents> amount = ParseCents(parts[1]);
    if (!amount || *amount <= 0)
        throw UsageError {option + "the amount '" + parts[1]
                          + "' is not a plain decimal amount above 0"};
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
        throw UsageError {option + "the frequency '" + parts[2] + "' is not one of " + names};
    if (group.Frequency == StreamFrequency::Single && group.Count != 1)
        throw UsageError {option + "a single payment has the count 1"};

    const std::optional<CivilDate> first = ParseIsoDate(parts[3]);
    if (!first)
        throw UsageError {option + "the date '" + parts[3] + "' is not of the form YYYY-MM-DD"};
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
        throw UsageError {"--apr needs --advance"};
    const std::optional<Cents> advance = ParseCents(*o.advanceText);
    if (!advance || *advance <= 0)
        throw UsageError {"--advance: '" + *o.advanceText
                          + "' is not a plain decimal amount above 0"};
    stream.Advance = *advance;
    if (!o.advanceDateText)
        throw UsageError {"--apr needs --advance-date"};
    const std::optional<CivilDate> date = ParseIsoDate(*o.advanceDateText);
    if (!date)
        throw UsageError {"--advance-date: '" + *o.advanceDateText
                          + "' is not a date of the form YYYY-MM-DD"};
    stream.AdvanceDate = *date;
    if (o.paymentGroupTexts.empty())
        throw UsageError {"--apr needs at least one --payments group"};

    for (const std::string &text : o.paymentGroupTexts) {
        const PaymentGroup group = readGroup(text);
        std::vector<StreamPayment> payments;
        try {
            payments = GroupPayments(group);
        } catch (const std::invalid_argument &e) {
            throw UsageError {"--payments '" + text + "': " + e.what()};
        }
        if (DaysBetween(stream.AdvanceDate, payments.front().Date) < 0)
            throw UsageError {"--payments '" + text + "': the first payment comes before the "
                              "advance on " + FormatIsoDate(stream.AdvanceDate)};
        if (!stream.Payments.empty()
            && DaysBetween(stream.Payments.back().Date, payments.front().Date) <= 0)
            throw UsageError {"--payments '" + text + "': the group begins on "
                              + FormatIsoDate(payments.front().Date)
                              + ", not after the group before it, which ends on "
                              + FormatIsoDate(stream.Payments.back().Date)};
        stream.Payments.insert(stream.Payments.end(), payments.begin(), payments.end());
    }
    return stream;
}

std::optional<std::string> aprReport(const PaymentStream &stream, const Options &o,
                                     const NumberFormat &format)
{
    const bool text = o.output == OutputFormat::Text;
    const std::string separator = o.output == OutputFormat::Csv ? "," : "\t";
    const std::string end = o.output == OutputFormat::Csv ? "\r\n" : "\n";
    auto line = [&](const std::string &caption, const std::string &value) {
        return caption + (text ? ": " : separator) + value + end;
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
                out += line("Unit period", UnitPeriodText(apr.Unit) + ", "
                                               + UnitsPerYearText(apr.UnitsPerYear) + " a year");
                out += line("First payment", "after " + UnitTimeText(apr.FirstPayment));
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
                out += line("Time", "days from the advance over 365");
                out += line("First payment", std::to_string(days) + " days, " + years + " years");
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
