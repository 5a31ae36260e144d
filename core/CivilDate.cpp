// SPDX-License-Identifier: MIT
// Days of the calendar: month and day arithmetic, and the ISO form the tool and the files use.
#include "CivilDate.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Days since 1970-01-01 and back, over whole 400-year eras of 146,097 days (the well-known
// algorithm of counting years from 1 March, so that the leap day ends the year).
long long dayNumber(const CivilDate &date)
{
    const long long y = static_cast<long long>(date.Year) - (date.Month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long monthFromMarch = date.Month > 2 ? date.Month - 3 : date.Month + 9;
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.Day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

CivilDate fromDayNumber(long long days)
{
    days += 719'468;
    const long long era = (days >= 0 ? days : days - 146'096) / 146'097;
    const long long dayOfEra = days - era * 146'097;
    const long long yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return days[month - 1];
}

bool IsValidDate(const CivilDate &date)
{
    return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12
        && date.Day >= 1 && date.Day <= DaysInMonth(date.Year, date.Month);
}

CivilDate AddMonths(const CivilDate &first, int months)
{
    const long long index = static_cast<long long>(first.Year) * 12 + (first.Month - 1) + months;
    long long year = index / 12;
    long long month = index % 12;
    if (month < 0) {
        month += 12;
        --year;
    }
    CivilDate date;
    date.Year = static_cast<int>(year);
    date.Month = static_cast<int>(month) + 1;
    date.Day = std::min(first.Day, DaysInMonth(date.Year, date.Month));
    return date;
}

CivilDate AddDays(const CivilDate &date, long long days)
{
    return fromDayNumber(dayNumber(date) + days);
}

long long DaysBetween(const CivilDate &from, const CivilDate &to)
{
    return dayNumber(to) - dayNumber(from);
}

std::optional<CivilDate> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> int {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CivilDate date {number(0, 4), number(5, 2), number(8, 2)};
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

namespace {

// "00" to "99", two characters each.
struct TwoDigits
{
    char text[200];
    constexpr TwoDigits()
        : text()
    {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr TwoDigits kTwoDigits;

// AppendPaddedNumber written from `to` (room for a sign and the larger of `width` and 20
// characters); returns the end.
char *writePaddedNumber(char *to, int value, std::size_t width)
{
    // A minus sign stands before the zeros that pad the digits to `width`.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    char digits[24];
    const auto count = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    if (value < 0)
        *to++ = '-';
    for (std::size_t i = count; i < width; ++i)
        *to++ = '0';
    return std::copy(digits, digits + count, to);
}

} // namespace

void AppendPaddedNumber(std::string &out, int value, std::size_t width)
{
    const std::size_t start = out.size();
    out.resize(start + 1 + std::max<std::size_t>(width, 20));
    const char *const end = writePaddedNumber(out.data() + start, value, width);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char *WriteIsoDate(char *to, const CivilDate &date)
{
    if (date.Year >= 0 && date.Year <= 9999 && date.Month >= 0 && date.Month <= 99
        && date.Day >= 0 && date.Day <= 99) {
        // The dates of every schedule: ten characters, two digits at a time.
        const auto year = static_cast<unsigned>(date.Year);
        std::memcpy(to, kTwoDigits.text + 2 * (year / 100), 2);
        std::memcpy(to + 2, kTwoDigits.text + 2 * (year % 100), 2);
        to[4] = '-';
        std::memcpy(to + 5, kTwoDigits.text + 2 * date.Month, 2);
        to[7] = '-';
        std::memcpy(to + 8, kTwoDigits.text + 2 * date.Day, 2);
        return to + 10;
    }
    to = writePaddedNumber(to, date.Year, 4);
    *to++ = '-';
    to = writePaddedNumber(to, date.Month, 2);
    *to++ = '-';
    return writePaddedNumber(to, date.Day, 2);
}

void AppendIsoDate(std::string &out, const CivilDate &date)
{
    char text[IsoDateRoom];
    out.append(text, WriteIsoDate(text, date));
}

std::string FormatIsoDate(const CivilDate &date)
{
    std::string text;
    AppendIsoDate(text, date);
    return text;
}
