// SPDX-License-Identifier: MIT
// ratemesh-table's loan schedule: one loan month by month (or year by year) on standard output.
#pragma once

#include "LoanSchedule.h"
#include "ScheduleText.h"
#include "ToolOptions.h"

/// Without --payment, the payment that the grid would show for the loan cannot be used: it
/// cannot be computed, or it comes to nothing. The reason says so and what to give instead.
struct NoDefaultPayment
{
    std::string reason;
};

/// The loan schedule's inputs, read exactly from the option texts. Raises UsageError for a
/// schedule that cannot be laid out, with the reason (every option is judged before the payment
/// is worked out); NoDefaultPayment where the payment that the grid would show cannot be used.
ScheduleInputs scheduleInputs(const Options &options);

/// `table` as aligned lines two spaces apart: the columns where `leftAligned` says so flush
/// left (dates, words), the others (numbers, amounts) flush right; spaces at the ends of lines
/// dropped. Every row holds one cell for each column.
std::string alignedTable(const std::vector<std::vector<std::string>> &table,
                         const std::vector<bool> &leftAligned);

/// The text report: the title, an aligned table of the lines of `set` with the number and the
/// amounts right-aligned, then the summary and the notices, worded as in the window.
std::string ScheduleTextReport(const ScheduleDocument &document, ScheduleLineSet set);

/// The plans side by side: a heading with the loan, an aligned table of `plans` in the
/// document's formats, then why the accelerated plans save.
std::string SchedulePlansTextReport(const ScheduleDocument &document,
                                    const std::vector<PlanComparison> &plans);

/// Lays out the schedule of `options` (with --open, of the file's loan under the options given
/// as well) and prints it in their output format, or with --save writes it to a loan file.
/// Returns the exit status: 2 for inputs that cannot be laid out, 3 where the amounts outgrow
/// the cents or the payment the grid would show cannot be used (nothing is printed then: a
/// schedule cut short would read as a loan that ends there), 1 or 4 for a loan file that
/// cannot be read or written (see loanFileExitStatus).
int runSchedule(const Options &options, const NumberFormat &format);
