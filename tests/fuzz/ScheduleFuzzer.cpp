// SPDX-License-Identifier: MIT
// libFuzzer target: the schedule's parsers (plain decimals, ISO dates) agree with their
// reference, and any loan's schedule keeps its invariants.
#include "ScheduleRoundTrip.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = schedule_round_trip::failureOf(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
