// SPDX-License-Identifier: MIT
// The loan file's reader on any bytes, for the fuzz target and the suite's random driver.
#pragma once

#include "LoanFile.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// Reading arbitrary bytes either gives a loan or raises LoanFileError with a reason. A loan so
// read is written, read again and written again: the two loans and the two texts must be the
// same. Returns a description of the first failure, empty when there is none.
inline std::string LoanFileRoundTripFailure(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    LoanFile file;
    try {
        file = ReadLoanFile(text, "fuzz.ratemesh");
    } catch (const LoanFileError &e) {
        if (e.reason().empty() || e.fileName() != "fuzz.ratemesh")
            return std::string("a refusal without its reason or file name: ") + e.what();
        return {};
    } catch (const std::exception &e) {
        return std::string("reading raised something other than LoanFileError: ") + e.what();
    }
    try {
        const std::string first = WriteLoanFile(file);
        const LoanFile again = ReadLoanFile(first, "first.ratemesh");
        if (!(again == file))
            return "the loan read back from its own file differs:\n" + first;
        const std::string second = WriteLoanFile(again);
        if (second != first)
            return "the same loan written twice differs:\n" + first + "\n" + second;
    } catch (const std::exception &e) {
        return std::string("a loan that was read cannot be written and read again: ") + e.what();
    }
    return {};
}
