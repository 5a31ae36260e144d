// SPDX-License-Identifier: MIT
// The exact units of a loan's money and rates.
#pragma once

#include <cstdint>

/// An annual rate in percent held exactly as billionths of a percent (8.75 % is 8'750'000'000).
using NanoPercent = std::int64_t;
/// An amount of money in cents.
using Cents = std::int64_t;
