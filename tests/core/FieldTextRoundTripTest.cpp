// SPDX-License-Identifier: MIT
// A numeric field's text written, read back and written again stays the same, and reading any
// bytes either gives a number or fails with EConvertError: chosen cases, then random inputs.
#include "FieldTextRoundTrip.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <random>

namespace {

std::vector<std::uint8_t> input(int decimals, int separator, std::string_view text)
{
    std::vector<std::uint8_t> bytes {std::uint8_t(decimals + 10 * separator)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

std::vector<std::uint8_t> input(int decimals, int separator, double number)
{
    std::vector<std::uint8_t> bytes {std::uint8_t(decimals + 10 * separator)};
    bytes.resize(1 + sizeof number);
    std::memcpy(bytes.data() + 1, &number, sizeof number);
    return bytes;
}

std::string failureOf(const std::vector<std::uint8_t> &bytes)
{
    return FieldTextRoundTripFailure(bytes.data(), bytes.size());
}

// Values at the edges of the rounding: ties at the last decimal, the 18-digit limit, the
// largest and smallest doubles, and numbers whose doubles are coarser than the decimals shown.
TEST(FieldTextRoundTrip, HoldsAtTheEdgesOfTheRounding)
{
    const double numbers[] = {0.0,
                              -0.0,
                              1.25,
                              -1.25,
                              2.5,
                              0.0009765625,
                              786.7,
                              8.75,
                              1e-300,
                              -4.9e-324,
                              DBL_MAX,
                              -DBL_MAX,
                              DBL_MIN,
                              1000000000000000.125,
                              12345678.123456789,
                              9007199254740993.0,
                              99999999999999999.0,
                              0.1 + 0.2};
    for (const double number : numbers)
        for (int decimals = 0; decimals <= 9; ++decimals)
            for (int separator = 0; separator < 4; ++separator)
                EXPECT_EQ(failureOf(input(decimals, separator, number)), "");
}

TEST(FieldTextRoundTrip, ReadingBrokenTextsOnlyFailsToConvert)
{
    const std::string_view texts[]
        = {"",    "-",    ".",        "1.2.3", "1e",  "1e99999", "-1e-999", " 12 ",   "1,5",
           "--1", "0x10", "\xff\xfe", "inf",   "nan", "1e308",   "2e308",   "\u066B5"};
    for (const std::string_view text : texts)
        for (int separator = 0; separator < 4; ++separator)
            EXPECT_EQ(failureOf(input(2, separator, text)), "") << text;
}

std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// A bounded stand-in for the libFuzzer target: random bytes, random number-like texts and random
// doubles of every magnitude.
TEST(FieldTextRoundTrip, HoldsForRandomInputs)
{
    const std::uint64_t steps = environmentNumber("RATEMESH_PROPERTY_STEPS", 100000);
    const std::uint64_t seed = environmentNumber("RATEMESH_PROPERTY_SEED", 20261218);
    std::mt19937_64 random(seed);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const std::string_view alphabet = "0123456789-+.,eE \xd9\xab\xc2\xb7";
    for (std::uint64_t step = 0; step < steps; ++step) {
        std::vector<std::uint8_t> bytes {std::uint8_t(pick(256))};
        switch (step % 3) {
        case 0: // arbitrary bytes
            for (std::size_t n = pick(24); n > 0; --n)
                bytes.push_back(std::uint8_t(pick(256)));
            break;
        case 1: // texts made of what numbers are written with
            for (std::size_t n = pick(24); n > 0; --n)
                bytes.push_back(std::uint8_t(alphabet[pick(alphabet.size())]));
            break;
        default: { // a double of any magnitude, its bits at random
            const std::uint64_t bits = random();
            bytes.resize(1 + sizeof bits);
            std::memcpy(bytes.data() + 1, &bits, sizeof bits);
            break;
        }
        }
        ASSERT_EQ(failureOf(bytes), "") << "seed " << seed << ", step " << step;
    }
    RecordProperty("steps", std::to_string(steps));
}

} // namespace
