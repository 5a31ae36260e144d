// SPDX-License-Identifier: MIT
// ratemesh-table's exit codes, its messages on standard error and the end of its output.
#include "ToolMessages.h"

#include "CoreText.h"
#include "Errors.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>

bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

namespace {

// The marks, embeddings, overrides and isolates that reorder the text around them: shown in a
// message they could make it read differently from what it says.
bool isBidiControl(char32_t point)
{
    return point == 0x061C || point == 0x200E || point == 0x200F
        || (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

} // namespace

std::string printable(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x80)
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view piece = text.substr(i, std::min(length, text.size() - i));
        const std::optional<std::u32string> point = DecodeUtf8(piece);
        if (point && point->size() == 1 && !isControl((*point)[0])
            && !isBidiControl((*point)[0])) {
            shown += piece;
            i += piece.size();
        } else {
            shown += "\\x";
            shown += hex[lead >> 4];
            shown += hex[lead & 0xF];
            ++i;
        }
    }
    return shown;
}

void complain(const std::string &message)
{
    const std::string shown = printable(message);
    std::fprintf(stderr, "%s: %s\n", Program, shown.c_str());
}

int finishOutput(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(CoreText("Tool", "cannot write the output"));
        return status == ExitComplete ? ExitFailure : status;
    }
    return status;
}

const char *mathErrorKind(const EMathError &e)
{
    if (dynamic_cast<const EInvalidOp *>(&e))
        return "EInvalidOp";
    if (dynamic_cast<const EZeroDivide *>(&e))
        return "EZeroDivide";
    if (dynamic_cast<const EOverflow *>(&e))
        return "EOverflow";
    if (dynamic_cast<const EUnderflow *>(&e))
        return "EUnderflow";
    return "EMathError";
}
