// SPDX-License-Identifier: MIT
// Well-formed UTF-8: the one decoder that the loan file and the command-line tool check text with.
#include "Utf8.h"

#include <cstdint>

namespace {

// The code point that starts at text[at] and the bytes it takes, or 0 bytes where the sequence
// there is not well-formed.
std::size_t decodeOne(std::string_view text, std::size_t at, char32_t &point)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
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
        return 0; // a continuation byte, C0, C1 or F5..FF
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        char32_t point = 0;
        const std::size_t length = decodeOne(text, i, point);
        if (length == 0)
            return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

std::size_t InvalidUtf8At(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t point = 0;
        const std::size_t length = decodeOne(text, i, point);
        if (length == 0)
            return i;
        i += length;
    }
    return std::string_view::npos;
}
