// SPDX-License-Identifier: MIT
// ratemesh-table's exit codes, its messages on standard error and the end of its output.
#include "ToolMessages.h"

#include "Errors.h"

#include <algorithm>
#include <cstdio>

std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
            lowest = 0x10000;
        } else {
            return std::nullopt; // a continuation byte, C0, C1 or F5..FF
        }
        if (text.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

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
        const std::optional<std::u32string> point = decodeUtf8(piece);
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
        complain("cannot write the output");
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
