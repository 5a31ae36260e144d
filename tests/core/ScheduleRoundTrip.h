// SPDX-License-Identifier: MIT
// Checks shared by the suite's random driver and the libFuzzer targets: the schedule's text
// parsers (plain decimals, ISO dates) against a reference written apart from them, and the
// schedule's invariants for any loan.
#pragma once

#include "Errors.h"
#include "LoanSchedule.h"
#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace schedule_round_trip {

__extension__ typedef __int128 Int128;

// The reference reading of a plain decimal: the grammar checked character class by character
// class, the value built from the digit strings.
struct Reference
{
    bool wellFormed = false;
    bool negative = false;
    std::string whole;
    std::string fraction;
};

inline Reference reference(std::string_view text)
{
    Reference r;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        r.negative = text[i++] == '-';
    const std::size_t point = text.find('.', i);
    const std::string_view whole
        = text.substr(i, point == std::string_view::npos ? text.npos : point - i);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto digitsOnly = [](std::string_view s) {
        for (char c : s)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    r.wellFormed = digitsOnly(whole) && digitsOnly(fraction) && whole.size() + fraction.size() > 0;
    r.whole = std::string(whole);
    r.fraction = std::string(fraction);
    return r;
}

inline std::string failure(const std::string &what, std::string_view text)
{
    return what + " for \"" + std::string(text) + "\"";
}

/// "" where ParsePlainDecimal agrees with the reference on `text` for `decimals`, else what
/// went wrong.
inline std::string plainDecimalFailure(std::string_view text, int decimals, std::int64_t limit)
{
    const std::optional<PlainDecimal> got = ParsePlainDecimal(text, decimals, limit);
    const Reference r = reference(text);
    if (!r.wellFormed)
        return got ? failure("accepted a malformed text", text) : std::string();
    // Leading zeros do not count; a value far beyond the limit is beyond it whatever follows.
    std::string whole = r.whole;
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > 25)
        return got ? failure("accepted a value beyond the limit", text) : std::string();
    std::string kept = whole + r.fraction.substr(0, std::size_t(decimals));
    kept.append(std::size_t(decimals) - std::min(r.fraction.size(), std::size_t(decimals)), '0');
    Int128 value = 0;
    for (char c : kept)
        value = value * 10 + (c - '0');
    const std::string dropped = r.fraction.size() > std::size_t(decimals)
        ? r.fraction.substr(std::size_t(decimals))
        : std::string();
    if (!dropped.empty() && dropped.front() >= '5')
        ++value;
    const bool exact = dropped.find_first_not_of('0') == std::string::npos;
    if (value > limit)
        return got ? failure("accepted a value beyond the limit", text) : std::string();
    if (!got)
        return failure("refused a plain decimal", text);
    const Int128 expected = r.negative ? -value : value;
    if (got->Scaled != expected || got->Negative != r.negative || got->Exact != exact)
        return failure("read " + std::to_string(got->Scaled) + " instead of the reference", text);
    return {};
}

inline bool leapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

/// "" where ParseIsoDate reads exactly the valid dates of the form YYYY-MM-DD, and each date it
/// reads is written back as the same text.
inline std::string isoDateFailure(std::string_view text)
{
    const std::optional<CivilDate> got = ParseIsoDate(text);
    bool valid = text.size() == 10 && text[4] == '-' && text[7] == '-';
    int parts[3] = {0, 0, 0};
    const std::size_t from[3] = {0, 5, 8};
    const std::size_t count[3] = {4, 2, 2};
    for (int p = 0; p < 3 && valid; ++p)
        for (std::size_t k = from[p]; k < from[p] + count[p]; ++k) {
            if (text[k] < '0' || text[k] > '9') {
                valid = false;
                break;
            }
            parts[p] = parts[p] * 10 + (text[k] - '0');
        }
    if (valid) {
        const int lengths[]
            = {31, leapYear(parts[0]) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        valid = parts[0] >= 1 && parts[1] >= 1 && parts[1] <= 12 && parts[2] >= 1
            && parts[2] <= lengths[parts[1] - 1];
    }
    if (valid != got.has_value())
        return failure(valid ? "refused a valid date" : "accepted an invalid date", text);
    if (got && FormatIsoDate(*got) != text)
        return failure("wrote the date back as " + FormatIsoDate(*got), text);
    return {};
}

/// "" where the schedule of `in` keeps its invariants, or where the loan cannot be laid out
/// (a refused input, or amounts beyond the cents); else what went wrong.
inline std::string invariantFailure(const ScheduleInputs &in)
{
    ScheduleDocument d;
    try {
        d = ScheduleDocument::build(in, NumberFormat::unitedStates());
    } catch (const std::invalid_argument &) {
        return ScheduleInputsProblem(in) ? std::string() : "refused inputs it calls valid";
    } catch (const EOverflow &) {
        return {};
    }
    const auto &months = d.Result.Months;
    if (months.empty() || months.size() > std::size_t(in.Years) * 12)
        return "the number of payments is outside the term";
    if (months.back().Balance != 0)
        return "the last balance is not 0.00";
    Int128 principal = 0;
    ScheduleRow sums;
    Cents previous = in.Amount;
    for (const ScheduleRow &m : months) {
        principal += m.Principal;
        sums.Payment += m.Payment;
        sums.Interest += m.Interest;
        sums.Extra += m.Extra;
        // While the payment covers the interest the balance never rises.
        if (!d.Result.PaymentBelowInterest && m.Balance > previous)
            return "the balance rose in month " + std::to_string(m.Number);
        if (m.Principal != m.Payment + m.Extra - m.Interest)
            return "principal is not payment + extra - interest in month "
                + std::to_string(m.Number);
        previous = m.Balance;
    }
    if (principal != in.Amount || d.Result.Totals.Principal != in.Amount)
        return "the principal does not add up to the loan";
    ScheduleRow years;
    for (const ScheduleRow &y : d.Years) {
        years.Payment += y.Payment;
        years.Interest += y.Interest;
        years.Principal += y.Principal;
        years.Extra += y.Extra;
    }
    if (years.Payment != sums.Payment || years.Interest != sums.Interest
        || years.Principal != in.Amount || years.Extra != sums.Extra
        || sums.Payment != d.Result.Totals.Payments || sums.Interest != d.Result.Totals.Interest)
        return "the years' sums differ from the months' sums";
    if (d.Years.back().Balance != 0)
        return "the last year does not end at 0.00";
    return {};
}

// Bytes to inputs: the first byte chooses the check, the rest is the text or the loan.
inline std::string failureOf(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        return plainDecimalFailure(text, 2, MaxScheduleCents);
    case 1:
        return plainDecimalFailure(text, data[0] / 4 % 10, 999'999'999'999);
    case 2:
        return isoDateFailure(text);
    default: {
        std::uint64_t words[5] = {};
        std::memcpy(words, data + 1, std::min(size - 1, sizeof words));
        ScheduleInputs in;
        // Amounts up to 10^11 cents, rates from -50 % to 100 %, terms up to 40 years, so that
        // each run stays quick; payments around the loan's level payment and far from it.
        in.Amount = Cents(words[0] % 100'000'000'000) + 1;
        in.Rate = NanoPercent(words[1] % 150'000'000'000) - 50'000'000'000;
        in.Years = int(words[2] % 40) + 1;
        in.Payment = Cents(words[3] % std::uint64_t(in.Amount / (in.Years * 6) + 100));
        in.Extra = words[4] % 3 == 0 ? Cents(words[4] / 3 % std::uint64_t(in.Amount / 10 + 1)) : 0;
        in.FirstPayment = CivilDate {2000 + int(words[2] / 40 % 50), int(words[2] / 2000 % 12) + 1,
                                     int(words[2] / 24000 % 31) + 1};
        in.FirstPayment = AddMonths(in.FirstPayment, 0); // the month's last day where shorter
        return invariantFailure(in);
    }
    }
}

} // namespace schedule_round_trip
