// SPDX-License-Identifier: MIT
// DateFormat: how the user writes a date, for the dates the schedule shows.
#include "DateFormat.h"

#include <string_view>

namespace {

const std::string &nameOr(const std::string &name, const std::string &fallback)
{
    return name.empty() ? fallback : name;
}

} // namespace

DateFormat DateFormat::iso()
{
    return DateFormat {};
}

int WeekdayOf(const CivilDate &date)
{
    // Days since 1970-01-01 (a Thursday), by the civil-from-days inverse of the proleptic
    // Gregorian calendar.
    const long long y = static_cast<long long>(date.Year) - (date.Month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long m = date.Month;
    const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long long days = era * 146097 + dayOfEra - 719468;
    const long long weekday = (days + 3) % 7; // 1970-01-01 is day 3 counted from Monday
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

void AppendDate(std::string &out, const CivilDate &date, const DateFormat &format)
{
    const std::string_view pattern = format.Pattern;
    if (pattern == "yyyy-MM-dd") {
        AppendIsoDate(out, date);
        return;
    }
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted text; '' inside or outside quotes is one quote.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                out += '\'';
                i += 2;
                continue;
            }
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == '\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        if (c != 'd' && c != 'M' && c != 'y') {
            out += c;
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        i += run;
        switch (c) {
        case 'd':
            if (run <= 2) {
                AppendPaddedNumber(out, date.Day, run);
            } else {
                const int weekday = WeekdayOf(date);
                const std::string number = std::to_string(weekday + 1);
                out += nameOr(run == 3 ? format.ShortDays[weekday] : format.LongDays[weekday],
                              number);
            }
            break;
        case 'M':
            if (run <= 2) {
                AppendPaddedNumber(out, date.Month, run);
            } else {
                const std::string number = std::to_string(date.Month);
                const std::size_t m = static_cast<std::size_t>(date.Month - 1);
                out += nameOr(run == 3 ? format.ShortMonths[m] : format.LongMonths[m], number);
            }
            break;
        default:
            AppendPaddedNumber(out, date.Year, 4);
            break;
        }
    }
}

std::string FormatDate(const CivilDate &date, const DateFormat &format)
{
    std::string out;
    AppendDate(out, date, format);
    return out;
}
