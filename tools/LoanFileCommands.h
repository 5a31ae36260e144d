// SPDX-License-Identifier: MIT
// ratemesh-table's loan files: the schedule's loan read from one (--open), the loan written to
// one (--save), and loans side by side (--compare).
#pragma once

#include "LoanFile.h"
#include "NumberFormat.h"
#include "ScheduleDocument.h"
#include "ToolOptions.h"

#include <optional>
#include <string>

/// The exit status for a loan file that cannot be read or written: 4 for a file of a newer
/// version of the program, 1 for every other reason.
int loanFileExitStatus(const LoanFileError &error);

/// `options` with the loan of `file` wherever no option gives the value: each value as the text
/// its option would give ("786.70", "8.750", "2027-01-01"), so that the schedule reads the file
/// exactly as it reads the options, and the file's changes under the options' own (see
/// ChangeOptions::setBase). `fileName` names the file in the messages.
Options withLoanFile(const Options &options, const LoanFile &file, const std::string &fileName);

/// The loan file of the loan laid out in `document`, under --name (or the opened file's name):
/// the rate as typed, and what the opened file holds that this program does not know, so that
/// a file of a later minor version keeps it.
LoanFile loanFileOf(const Options &options, const ScheduleDocument &document,
                    const std::optional<LoanFile> &opened);

/// Writes `text` to `path` so that a failure never leaves a damaged file nor loses the old one:
/// to a new file beside it in the same folder, flushed to the disk, then renamed over it (the
/// old file's permissions kept). Refuses a path that is a folder, a link or anything else than
/// a regular file, and one that exists unless `replace`. Raises LoanFileError (Unwritable) with
/// the reason: "already exists ...", "cannot be saved: No space left on device".
void saveTextSafely(const std::string &path, const std::string &text, bool replace);

/// Writes the loan of `document` to --save's file. Returns the exit status (1 where the file
/// cannot be written, with the reason on standard error).
int saveLoan(const Options &options, const ScheduleDocument &document,
             const std::optional<LoanFile> &opened);

/// The loans of --compare's files side by side, in the output format, with the texts of the
/// Compare window (ComparisonTable). Returns the exit status: 1 or 4 for a file that cannot be
/// read, 3 where a loan's amounts outgrow the cents.
int runCompare(const Options &options, const NumberFormat &format);

/// The text report of --compare: the table of ComparisonTable with the captions flush left and
/// the loans' columns flush right, two spaces apart.
std::string CompareTextReport(const std::vector<std::vector<std::string>> &table);
