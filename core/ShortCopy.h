// SPDX-License-Identifier: MIT
// Short copies and fills inline: the pieces of a number text and most cells of a report are 1 to
// 18 bytes, and a call into the C library for each costs as much as making the text itself. Only
// bytes inside the source are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline void CopyShort(char *to, const char *from, std::size_t count)
{
    if (count >= 8 && count <= 16) {
        std::uint64_t head;
        std::uint64_t tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + count - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + count - 8, &tail, 8);
    } else if (count >= 4 && count < 8) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + count - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + count - 4, &tail, 4);
    } else if (count > 0 && count < 4) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    } else if (count > 16) {
        std::memcpy(to, from, count);
    }
}

inline void FillShort(char *to, char c, std::size_t count)
{
    if (count >= 8 && count <= 16) {
        const std::uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(c);
        std::memcpy(to, &pattern, 8);
        std::memcpy(to + count - 8, &pattern, 8);
    } else if (count < 8) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = c;
    } else {
        std::memset(to, c, count);
    }
}
