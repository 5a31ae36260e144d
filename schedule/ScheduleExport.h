// SPDX-License-Identifier: MIT
// The loan schedule for other programs: the clipboard and CSV files.
#pragma once

#include <QString>

class QMimeData;
struct ScheduleDocument;

/// The schedule as the clipboard holds it: tab-separated text (ScheduleTsv) and the same cells
/// as an HTML table with `caption`, so that a spreadsheet pastes them into cells.
QMimeData *ScheduleMimeData(const ScheduleDocument &document, const QString &caption);

/// Writes the schedule as a CSV file (ScheduleCsv, UTF-8) to `file` whole or not at all
/// (WriteWholeFile): a failure never leaves half a file in place of the one the user chose to
/// replace, and a device or a pipe is never replaced. Returns the reason of a failure, empty on
/// success.
QString SaveScheduleCsv(const ScheduleDocument &document, const QString &file);
