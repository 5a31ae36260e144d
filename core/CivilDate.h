// SPDX-License-Identifier: MIT
// Days of the calendar: month and day arithmetic, and the ISO form the tool and the files use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// A day of the proleptic Gregorian calendar.
struct CivilDate
{
    int Year = 1970;
    int Month = 1; ///< 1..12
    int Day = 1; ///< 1..31

    friend bool operator==(const CivilDate &, const CivilDate &) = default;
    friend auto operator<=>(const CivilDate &, const CivilDate &) = default;
};

bool IsLeapYear(int year);
/// 28..31 for `month` 1..12 of `year`.
int DaysInMonth(int year, int month);
/// A date of years 1..9999 that the calendar has.
bool IsValidDate(const CivilDate &date);

/// The date `months` months after `first`, on `first`'s day of the month or the month's last
/// day where that month is shorter (31 January + 1 month is 28 or 29 February).
CivilDate AddMonths(const CivilDate &first, int months);
/// The date `days` days after `date` (before it where `days` is negative).
CivilDate AddDays(const CivilDate &date, long long days);
/// The number of days from `from` to `to`: negative where `to` comes first.
long long DaysBetween(const CivilDate &from, const CivilDate &to);

/// "YYYY-MM-DD", or nothing where `text` is not a valid date of years 1..9999 in that form.
std::optional<CivilDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(const CivilDate &date);
/// `value` with at least `width` digits, zeros in front and a minus sign before them, added to
/// the end of `out`: (-5, 2) gives "-05".
void AppendPaddedNumber(std::string &out, int value, std::size_t width);
/// FormatIsoDate(date) added to the end of `out`.
void AppendIsoDate(std::string &out, const CivilDate &date);
/// The most characters FormatIsoDate writes, for any year, month and day: ten for every date
/// of years 0..9999.
inline constexpr std::size_t IsoDateRoom = 35;
/// FormatIsoDate(date) written from `to`, which has room for IsoDateRoom characters; returns the
/// end of the text.
char *WriteIsoDate(char *to, const CivilDate &date);
