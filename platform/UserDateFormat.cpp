// SPDX-License-Identifier: MIT
// The user's short date format, for the dates of the schedule.
#include "UserDateFormat.h"

DateFormat UserDateFormat(const QLocale &locale)
{
    DateFormat format;
    format.Pattern = locale.dateFormat(QLocale::ShortFormat).toStdString();
    for (int m = 1; m <= 12; ++m) {
        format.ShortMonths[std::size_t(m - 1)]
            = locale.monthName(m, QLocale::ShortFormat).toStdString();
        format.LongMonths[std::size_t(m - 1)]
            = locale.monthName(m, QLocale::LongFormat).toStdString();
    }
    for (int d = 1; d <= 7; ++d) {
        format.ShortDays[std::size_t(d - 1)]
            = locale.dayName(d, QLocale::ShortFormat).toStdString();
        format.LongDays[std::size_t(d - 1)] = locale.dayName(d, QLocale::LongFormat).toStdString();
    }
    return format;
}
