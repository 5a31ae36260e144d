// SPDX-License-Identifier: MIT
// ratemesh-table's --apr: the annual percentage rate of any payment stream.
#pragma once

#include "LoanCost.h"
#include "NumberFormat.h"
#include "ToolOptions.h"

#include <string>

/// The advance and the payment groups of `options`, read exactly. Raises UsageError, with the
/// reason, for a missing or malformed advance, date or group, no payments, a payment before the
/// advance and a group that begins before the one before it ends.
PaymentStream aprStream(const Options &options);

/// What --apr prints for `stream` in the options' method and output format; nothing where no
/// rate solves the stream.
std::optional<std::string> aprReport(const PaymentStream &stream, const Options &options,
                                     const NumberFormat &format);

/// Computes and prints the rate. Returns the exit status: 2 for bad usage, 3 where no rate
/// solves the stream (standard error says why).
int runApr(const Options &options, const NumberFormat &format);
