// SPDX-License-Identifier: MIT
// The schedule's parsers against a reference, and the schedule's invariants: chosen cases,
// then random inputs (the libFuzzer target tests/fuzz/ScheduleFuzzer.cpp runs the same checks).
#include "ScheduleRoundTrip.h"

#include "ScheduleLoans.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using namespace schedule_round_trip;
using testloans::loan;

TEST(ScheduleParsers, PlainDecimalsByOneRule)
{
    for (const char *text : {"0",
                             "+30",
                             "-0",
                             "-0.001",
                             "30.0",
                             "2.5",
                             "0.005",
                             "-0.005",
                             ".5",
                             "5.",
                             "007.10",
                             "1e5",
                             "1,5",
                             " 1",
                             "1 ",
                             "+-1",
                             "--1",
                             "",
                             "+",
                             ".",
                             "1.2.3",
                             "99999999999999999999999999999999",
                             "9000000000000000"})
        for (int decimals : {0, 2, 9})
            EXPECT_EQ(plainDecimalFailure(text, decimals, MaxScheduleCents), "") << decimals;
    const std::optional<PlainDecimal> negativeZero = ParsePlainDecimal("-0.001", 2, 100);
    ASSERT_TRUE(negativeZero);
    EXPECT_EQ(negativeZero->Scaled, 0);
    EXPECT_TRUE(negativeZero->Negative);
    EXPECT_FALSE(negativeZero->Exact);
    const std::optional<PlainDecimal> years = ParsePlainDecimal("+30.0", 0, 999);
    ASSERT_TRUE(years);
    EXPECT_EQ(years->Scaled, 30);
    EXPECT_TRUE(years->Exact);
    EXPECT_FALSE(ParsePlainDecimal("1000", 0, 999));
}

TEST(ScheduleParsers, IsoDates)
{
    for (const char *text : {"2027-01-31", "2024-02-29", "2023-02-29", "1900-02-29", "2000-02-29",
                             "0000-01-01", "0001-01-01", "9999-12-31", "2027-13-01", "2027-1-31",
                             "2027-01-32", "2027/01/31", "+027-01-31", "2027-01-3a", ""})
        EXPECT_EQ(isoDateFailure(text), "");
}

TEST(ScheduleInvariants, WorkedLoansKeepThem)
{
    EXPECT_EQ(invariantFailure(loan(10'000'000, 8'750'000'000, 30, 78'670, 0)), "");
    EXPECT_EQ(invariantFailure(loan(10'000'000, 8'750'000'000, 30, 78'670, 20'000)), "");
    EXPECT_EQ(invariantFailure(loan(1'000'000, 12'000'000'000, 1, 5'000, 0)), ""); // balloon
    EXPECT_EQ(invariantFailure(loan(120'000, -12'000'000'000, 1, 10'000, 10'000)), "");
    EXPECT_EQ(invariantFailure(loan(120'000, 0, 1, 1'000, 0)), "");
    EXPECT_EQ(invariantFailure(loan(10'000, 12'000'000'000, 288, 1, 0)), "");
    EXPECT_EQ(invariantFailure(loan(10'000'000, 8'750'000'000, 999, 72'917, 0)), "");
}

// 60,000 random inputs, 15,000 of each kind; a failure names its input.
TEST(ScheduleRoundTrip, RandomInputs)
{
    std::mt19937_64 random(20270131);
    const char alphabet[] = "0123456789.+-e ,9-0";
    for (int run = 0; run < 60'000; ++run) {
        std::vector<std::uint8_t> bytes(1 + random() % 48);
        bytes[0] = std::uint8_t(run % 4 + 4 * (random() % 60));
        for (std::size_t i = 1; i < bytes.size(); ++i)
            bytes[i] = run % 4 == 3 ? std::uint8_t(random())
                : random() % 8 == 0 ? std::uint8_t(random())
                                    : std::uint8_t(alphabet[random() % (sizeof alphabet - 1)]);
        if (run % 4 == 2 && random() % 2 == 0) {
            // Most random texts are no date: half of the date runs are of the date's form.
            char date[11];
            std::snprintf(date, sizeof date, "%04u-%02u-%02u", unsigned(random() % 10000),
                          unsigned(random() % 14), unsigned(random() % 33));
            bytes.assign(date, date + 10);
            bytes.insert(bytes.begin(), std::uint8_t(2));
        }
        const std::string failure = failureOf(bytes.data(), bytes.size());
        ASSERT_EQ(failure, "") << "run " << run;
    }
}

} // namespace
