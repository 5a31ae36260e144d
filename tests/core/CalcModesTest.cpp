// SPDX-License-Identifier: MIT
// The table of modes as the window and the tool use it: which inputs a mode reads and hides.
#include "CalcModes.h"
#include "SpreadTable.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Q = LoanQuantity;
using G = IncrementGroup;

// A mode, the fields and groups the window shows for it (top to bottom, left then right), and
// the ones it hides: the layout users see, written down independently of the table.
struct ShownCase
{
    const char *name;
    CalcMode mode;
    std::vector<Q> fields;
    std::vector<G> groups;
    Q hiddenField;
    G hiddenGroup;
};

class ModeInputs : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(ModeInputs, ReadsOnlyWhatTheModeShowsEachOnceInPanelOrder)
{
    const ShownCase &c = GetParam();
    std::vector<Q> fieldsRead;
    std::vector<G> groupsRead;
    const SpreadInputs in = ReadSpreadInputs(
        c.mode,
        [&](Q q) {
            fieldsRead.push_back(q);
            // A hidden field may hold text that cannot be read: it must not be asked.
            if (q == c.hiddenField)
                throw EConvertError("'' is not a valid floating point value");
            switch (q) {
            case Q::Loan:
                return 125000.0;
            case Q::Term:
                return 15.0;
            case Q::Rate:
                return 7.5;
            case Q::Payment:
                return 1200.0;
            }
            return 0.0;
        },
        [&](G g) {
            groupsRead.push_back(g);
            return g == G::Loan ? 8 : g == G::Rate ? 0 : 5;
        });
    EXPECT_EQ(fieldsRead, c.fields);
    EXPECT_EQ(groupsRead, c.groups);
    EXPECT_EQ(in.Mode, c.mode);
    EXPECT_EQ(in.Years, 15.0);
    // The hidden quantity and group keep SpreadInputs' defaults.
    EXPECT_EQ(in.Loan.value(), c.hiddenField == Q::Loan ? 0.0L : 125000.0L);
    EXPECT_EQ(in.Rate.value(), c.hiddenField == Q::Rate ? 0.0L : 7.5L);
    EXPECT_EQ(in.Payment.value(), c.hiddenField == Q::Payment ? 0.0L : 1200.0L);
    EXPECT_EQ(in.LoanStep, c.hiddenGroup == G::Loan ? 3 : 8);
    EXPECT_EQ(in.RateStep, c.hiddenGroup == G::Rate ? 3 : 0);
    EXPECT_EQ(in.PaymentStep, c.hiddenGroup == G::Payment ? 3 : 5);
}

TEST_P(ModeInputs, HidesTheFieldAndTheGroupItDoesNotShow)
{
    const CalcModeInfo &mode = CalcModeOf(GetParam().mode);
    EXPECT_EQ(HiddenField(mode), GetParam().hiddenField);
    EXPECT_EQ(HiddenGroup(mode), GetParam().hiddenGroup);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeInputs,
                         ::testing::Values(ShownCase {"Payments",
                                                      CalcMode::Payments,
                                                      {Q::Loan, Q::Term, Q::Rate},
                                                      {G::Loan, G::Rate},
                                                      Q::Payment,
                                                      G::Payment},
                                           ShownCase {"Loans",
                                                      CalcMode::Loans,
                                                      {Q::Payment, Q::Term, Q::Rate},
                                                      {G::Payment, G::Rate},
                                                      Q::Loan,
                                                      G::Loan},
                                           ShownCase {"Rates",
                                                      CalcMode::Rates,
                                                      {Q::Loan, Q::Term, Q::Payment},
                                                      {G::Loan, G::Payment},
                                                      Q::Rate,
                                                      G::Rate}),
                         [](const ::testing::TestParamInfo<ShownCase> &c) { return c.param.name; });

TEST(ModeTable, ValuesThatAreNoModeHaveNoRow)
{
    EXPECT_EQ(FindCalcMode(static_cast<CalcMode>(3)), nullptr);
    EXPECT_EQ(FindCalcMode(static_cast<CalcMode>(-1)), nullptr);
    EXPECT_THROW(CalcModeOf(static_cast<CalcMode>(3)), std::out_of_range);
    EXPECT_THROW(ReadSpreadInputs(
                     static_cast<CalcMode>(-1), [](Q) { return 1.0; }, [](G) { return 3; }),
                 std::out_of_range);
}

TEST(ModeTable, AFieldValueTooLargeForTheEngineIsAnOverflow)
{
    EXPECT_THROW(FieldReal6(1e39), EOverflow); // 2^127 is about 1.7e38
    EXPECT_NO_THROW(FieldReal6(-1e38));
}

} // namespace
