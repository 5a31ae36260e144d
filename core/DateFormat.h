// SPDX-License-Identifier: MIT
// DateFormat: how the user writes a date, for the dates the schedule shows.
#pragma once

#include "LoanSchedule.h"

#include <array>
#include <string>

/// A date pattern and the names it may use. The pattern's fields: d (day, 1..31), dd (two
/// digits), ddd and dddd (the weekday's short and long name), M (month, 1..12), MM (two
/// digits), MMM and MMMM (the month's short and long name), and years: y, yy and yyyy all write
/// the whole year with at least four digits, because a schedule runs for decades and "27" could
/// be any century. Text in single quotes is written as it stands, '' is one quote; any other
/// character is written as it stands. The names are UTF-8.
struct DateFormat
{
    std::string Pattern = "yyyy-MM-dd";
    std::array<std::string, 12> ShortMonths; ///< January first
    std::array<std::string, 12> LongMonths;
    std::array<std::string, 7> ShortDays; ///< Monday first
    std::array<std::string, 7> LongDays;

    /// "2027-01-31": what files and the command-line tool write, and what they read back.
    static DateFormat iso();
};

/// `date` written by `format`'s pattern. Names that `format` leaves empty are written as the
/// month's or the day's number.
std::string FormatDate(const CivilDate &date, const DateFormat &format);
/// FormatDate(date, format) added to the end of `out`.
void AppendDate(std::string &out, const CivilDate &date, const DateFormat &format);

/// The weekday of `date`, 0 for Monday to 6 for Sunday.
int WeekdayOf(const CivilDate &date);
