// SPDX-License-Identifier: MIT
// The loan schedule as text for other programs: CSV files and the clipboard.
#pragma once

#include "LoanSchedule.h"

#include <QString>

/// One header line (No, Date, Payment, Interest, Principal, Extra, Balance), one line per
/// month with its ISO date and plain amounts ("-1234.50": "." and two decimals, no grouping),
/// then a Total line with the four sums. Fields are separated by `separator`; lines end in
/// `lineEnd`. A field holding the separator, a quote or a line break is quoted as RFC 4180 says.
QString ScheduleDelimitedText(const Schedule &schedule, QChar separator, const QString &lineEnd);

/// The schedule as an RFC 4180 file: commas, CRLF line ends.
QString ScheduleCsv(const Schedule &schedule);
/// The schedule as tab-separated lines, as spreadsheets paste them into cells.
QString ScheduleTsv(const Schedule &schedule);
/// The same rows as an HTML table, so that a spreadsheet pastes them into cells.
QString ScheduleHtml(const Schedule &schedule, const QString &caption);
