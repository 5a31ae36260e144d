// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes read as a loan file either give a loan that writes and reads back
// unchanged, or a refusal with its reason; nothing crashes.
#include "LoanFileRoundTrip.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = LoanFileRoundTripFailure(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
