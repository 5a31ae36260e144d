// SPDX-License-Identifier: MIT
// ratemesh-table's exit codes, its messages on standard error and the end of its output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EMathError;

inline constexpr const char *Program = "ratemesh-table";

enum ExitCode : int {
    ExitComplete = 0,
    ExitFailure = 1,
    ExitUsage = 2,
    ExitMathError = 3,
    ExitConvertError = 4,
    ExitNewerFile = 4, ///< a loan file of a newer version of the program
};

/// Bad usage, with the reason the tool gives (exit 2).
struct UsageError
{
    std::string reason;
};

/// Control characters (C0, DEL, C1) and the line and paragraph separators, which would break
/// the one-line-per-row layout of the output or move the terminal's cursor.
bool isControl(char32_t point);

/// `text` with every byte that is not printable UTF-8 written as \xHH, so that a message never
/// passes on an argument's escape sequences, bidirectional controls (which reorder the text
/// around them) or broken characters to the terminal.
std::string printable(std::string_view text);
/// "ratemesh-table: <message>" on standard error, made printable.
void complain(const std::string &message);

/// Flushes standard output: a table that could not be written (a full disk, a closed pipe) is
/// no success. Returns `status`, or ExitFailure where a complete table was not written.
int finishOutput(int status);

/// The name of the failure's kind: "EOverflow", "EZeroDivide", ...
const char *mathErrorKind(const EMathError &e);
