// SPDX-License-Identifier: MIT
// libFuzzer target: a numeric field's text written, read back and written again stays the same,
// and no input makes the reading crash.
#include "FieldTextRoundTrip.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = FieldTextRoundTripFailure(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
