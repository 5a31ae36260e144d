// SPDX-License-Identifier: MIT
// Well-formed UTF-8: the one decoder that the loan file and the command-line tool check text with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The code points of `text`, or nothing where it is not well-formed UTF-8: a stray or missing
/// continuation byte, an overlong form (the NUL written as C0 80), a surrogate, or a value beyond
/// U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

/// The offset of the first byte of `text` that is not part of well-formed UTF-8, or
/// std::string_view::npos where all of it is.
std::size_t InvalidUtf8At(std::string_view text);

/// The characters `text` shows, counted as its code points: its bytes less those that continue a
/// character (10xxxxxx).
inline std::size_t Utf8Shown(std::string_view text)
{
    std::size_t shown = text.size();
    for (const char c : text)
        shown -= (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    return shown;
}
