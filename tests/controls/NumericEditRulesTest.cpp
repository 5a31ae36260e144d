// SPDX-License-Identifier: MIT
// The numeric field's editing rules, display format and reading, without a widget.
#include "NumericEditRules.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <QRegularExpression>

// Failure messages show texts as texts.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using State = NumericEditRules::State;

// One user action on the rules: a typed character (after the dialog-key offer, so Enter arrives
// as 0), the Delete key, a cut, or a paste of `clip`.
struct Op
{
    enum Kind { Char, Delete, Cut, Paste } kind = Char;
    char16_t ch = 0;
    QString clip;
};

Op key(char16_t ch)
{
    return {Op::Char, ch, {}};
}
const Op Backspace = key(CharCode::Backspace);
const Op Enter = key(CharCode::None);
const Op Escape = key(CharCode::Escape);
const Op DeleteKey {Op::Delete, 0, {}};
const Op CutOp {Op::Cut, 0, {}};
Op paste(const char16_t *clip)
{
    return {Op::Paste, 0, QString::fromUtf16(clip)};
}
std::vector<Op> keys(const char16_t *typed)
{
    std::vector<Op> ops;
    for (const char16_t *p = typed; *p; ++p)
        ops.push_back(key(*p));
    return ops;
}

NumericEditRules::Effect run(const NumericEditRules &rules, State &state, const Op &op)
{
    switch (op.kind) {
    case Op::Char:
        return rules.keyChar(state, op.ch);
    case Op::Delete:
        return rules.deleteKey(state);
    case Op::Cut:
        rules.cut(state);
        return {};
    case Op::Paste:
        return rules.paste(state, op.clip);
    }
    return {};
}

struct EditCase
{
    const char *name;
    int decimals;
    double minValue;
    QString text;
    int caret;
    int selLength;
    std::vector<Op> ops;
    QString expectedText;
    int expectedCaret;
    int expectedSelLength = 0;
};

// Readable case names for the tables below.
struct
{
    template<class T> std::string operator()(const testing::TestParamInfo<T> &row) const
    {
        return row.param.name;
    }
} nameOf;

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class EditingRules : public testing::TestWithParam<EditCase>
{
};

TEST_P(EditingRules, GiveTheExpectedTextCaretAndSelection)
{
    const EditCase &c = GetParam();
    const NumericEditRules rules(c.decimals, c.minValue, u'.');
    State state {c.text, c.caret, c.selLength};
    for (const Op &op : c.ops)
        run(rules, state, op);
    EXPECT_EQ(state.text, c.expectedText);
    EXPECT_EQ(state.caret, c.expectedCaret);
    EXPECT_EQ(state.selLength, c.expectedSelLength);
}

const QString Max308 = QString(308, u'9') + QStringLiteral(".00");

// Expected values worked out by hand from the rules as the user meets them.
INSTANTIATE_TEST_SUITE_P(
    Typing, EditingRules,
    testing::Values(
        EditCase {"DigitsOverWholeSelectionReplaceThenInsert", 2, 0, "1.50", 0, 4, keys(u"25"),
                  "25.00", 2},
        EditCase {"FirstDigitOverSelectionReplacesTheZero", 2, 0, "1.50", 0, 4, keys(u"2"), "2.00",
                  1},
        EditCase {"SeparatorThenDecimalsFillUpAndStop", 2, 0, "3.00", 1, 0, keys(u".507"), "3.50",
                  4},
        EditCase {"ZeroAtPositionZeroIsDropped", 2, 0, "5.00", 0, 0, keys(u"0"), "5.00", 0},
        EditCase {"NoDecimalsZeroThenFiveGivesFive", 0, 0, "0", 1, 0, keys(u"05"), "5", 1},
        EditCase {"InsertInsideIntegerPart", 2, 0, "12.00", 1, 0, keys(u"7"), "172.00", 2},
        EditCase {"InsertAtEndOfIntegerPart", 2, 0, "12.00", 2, 0, keys(u"7"), "127.00", 3},
        EditCase {"DecimalsAreOvertyped", 2, 0, "1.25", 2, 0, keys(u"9"), "1.95", 3},
        EditCase {"NoDecimalsSeparatorIsDropped", 0, 0, "12", 1, 0, keys(u"."), "12", 1},
        EditCase {"NoDecimalsDigitBetweenMinusAndDigits", 0, -100, "-12", 1, 0, keys(u"5"), "-512",
                  2},
        EditCase {"DigitOverLoneZeroAfterMinus", 2, -100, "-0.00", 2, 0, keys(u"7"), "-7.00", 2},
        EditCase {"DigitAtPositionZeroOfNegativeGoesBehindMinus", 2, -100, "-5.00", 0, 0,
                  keys(u"3"), "-35.00", 2},
        EditCase {"IntegerPartStopsGrowingAtItsLimit", 2, 0, Max308, 308, 0, keys(u"1"), Max308,
                  308}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Sign, EditingRules,
    testing::Values(EditCase {"MinusChangesNothingWhileMinimumIsNotNegative", 2, 0, "1.50", 1, 0,
                              keys(u"-"), "1.50", 1},
                    EditCase {"MinusTogglesOnWithNegativeMinimum", 2, -1, "1.50", 1, 0, keys(u"-"),
                              "-1.50", 2},
                    EditCase {"MinusTogglesBackOff", 2, -1, "1.50", 1, 0, keys(u"--"), "1.50", 1},
                    EditCase {"MinusOverSelectionDeletesItWhenTheSignCanChange", 2, -1, "1.50", 0,
                              4, keys(u"-"), "-0.00", 2}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Deleting, EditingRules,
    testing::Values(
        EditCase {
            "BackspaceTurnsLastIntegerDigitIntoZero", 2, 0, "5.00", 1, 0, {Backspace}, "0.00", 1},
        EditCase {
            "SecondBackspaceLeavesZero", 2, 0, "5.00", 1, 0, {Backspace, Backspace}, "0.00", 1},
        EditCase {
            "BackspaceAfterSeparatorOnlyMovesCaret", 2, 0, "1.50", 2, 0, {Backspace}, "1.50", 1},
        EditCase {
            "DeleteBeforeSeparatorOnlyMovesCaret", 2, 0, "1.50", 1, 0, {DeleteKey}, "1.50", 2},
        EditCase {"BackspaceInDecimalsPullsLaterDecimalsLeft",
                  2,
                  0,
                  "1.25",
                  3,
                  0,
                  {Backspace},
                  "1.50",
                  2},
        EditCase {"DeleteAtEndChangesNothing", 2, 0, "1.25", 4, 0, {DeleteKey}, "1.25", 4},
        EditCase {"BackspaceAtStartChangesNothing", 2, 0, "1.25", 0, 0, {Backspace}, "1.25", 0},
        EditCase {
            "BackspaceAtStartOfNegativeRemovesMinus", 2, -1, "-5.00", 0, 0, {Backspace}, "5.00", 0},
        EditCase {"NoDecimalsBackspaceLeavesMinusZero", 0, -1, "-5", 2, 0, {Backspace}, "-0", 1},
        EditCase {"NoDecimalsDigitReplacesZeroAfterMinus",
                  0,
                  -1,
                  "-5",
                  2,
                  0,
                  {Backspace, key(u'7')},
                  "-7",
                  2},
        EditCase {"NoDecimalsBackspaceLeavesLeadingZero", 0, 0, "105", 1, 0, {Backspace}, "05", 0},
        EditCase {"NoDecimalsDigitReplacesLeadingZero",
                  0,
                  0,
                  "105",
                  1,
                  0,
                  {Backspace, key(u'7')},
                  "75",
                  1},
        EditCase {"NoDecimalsBackspaceDeletesSelection", 0, 0, "123", 1, 1, {Backspace}, "13", 1},
        EditCase {"NoDecimalsDeleteKeyDeletesSelection", 0, 0, "123", 1, 1, {DeleteKey}, "13", 1},
        EditCase {"WholeSelectionDeletesToZero", 2, 0, "123.45", 0, 6, {Backspace}, "0.00", 1},
        EditCase {
            "WholeNegativeSelectionDeletesToZero", 2, -1, "-5.00", 0, 5, {DeleteKey}, "0.00", 0},
        EditCase {"SelectedSeparatorStays", 2, 0, "1.50", 1, 1, {DeleteKey}, "1.50", 1}),
    nameOf);

// Keys that cannot change the number keep a selected number: a user who tabs into a field (which
// selects it) and presses Enter, Escape or a stray key still has the number.
INSTANTIATE_TEST_SUITE_P(
    KeysThatKeepTheSelection, EditingRules,
    testing::Values(EditCase {"Enter", 2, 0, "1.50", 0, 4, {Enter}, "1.50", 0, 4},
                    EditCase {"Escape", 2, 0, "1.50", 0, 4, {Escape}, "1.50", 0, 4},
                    EditCase {"Letter", 2, 0, "1.50", 0, 4, keys(u"a"), "1.50", 0, 4},
                    EditCase {"ThousandsSeparator", 2, 0, "1.50", 0, 4, keys(u","), "1.50", 0, 4},
                    EditCase {"ControlCharacter", 2, 0, "1.50", 0, 4, {key(26)}, "1.50", 0, 4},
                    EditCase {"MinusWithFixedSign", 2, 0, "1.50", 0, 4, keys(u"-"), "1.50", 0, 4},
                    EditCase {"SeparatorWithoutDecimals", 0, 0, "12", 0, 2, keys(u"."), "12", 0, 2},
                    EditCase {"ZeroThatWouldLandAtPositionZero", 2, -1, "-5.00", 0, 1, keys(u"0"),
                              "-5.00", 0, 1},
                    EditCase {"SeparatorOnlyCollapsesSelectionToTheDecimals", 2, 0, "12.34", 0, 2,
                              keys(u"."), "12.34", 3, 0}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Clipboard, EditingRules,
    testing::Values(
        EditCase {"PasteWithoutDigitsOnlyDeletesSelection",
                  2,
                  0,
                  "1.50",
                  0,
                  4,
                  {paste(u"abc")},
                  "0.00",
                  1},
        EditCase {"PasteDropsThousandsSeparators",
                  2,
                  0,
                  "0.00",
                  0,
                  4,
                  {paste(u"1,234.56")},
                  "1234.56",
                  7},
        EditCase {"PasteCutsSurplusDecimals", 1, 0, "0.0", 1, 0, {paste(u"1.23")}, "1.2", 3},
        EditCase {"PastedMinusTogglesSign", 2, -1, "0.00", 0, 4, {paste(u"-12")}, "-12.00", 3},
        EditCase {"PastedClipboardCommandIsDropped",
                  2,
                  0,
                  "0.00",
                  1,
                  0,
                  {paste(std::u16string {CharCode::CtrlV, u'5', CharCode::CtrlX}.c_str())},
                  "5.00",
                  1},
        EditCase {"PasteOfLongNumberStopsAtIntegerLimit",
                  0,
                  0,
                  "0",
                  0,
                  1,
                  {paste(std::u16string(400, u'7').c_str())},
                  QString(308, u'7'),
                  308},
        EditCase {"CutDeletesSelection", 2, 0, "12.34", 0, 2, {CutOp}, "0.34", 1},
        EditCase {"CutWithoutSelectionChangesNothing", 2, 0, "12.34", 1, 0, {CutOp}, "12.34", 1}),
    nameOf);

TEST(EditingRulesCut, ReturnsTheSelectedTextForTheClipboard)
{
    const NumericEditRules rules(2, 0, u'.');
    State state {QStringLiteral("12.34"), 1, 3};
    EXPECT_EQ(rules.cut(state), QStringLiteral("2.3"));
    State none {QStringLiteral("12.34"), 1, 0};
    EXPECT_EQ(rules.cut(none), std::nullopt);
}

TEST(EditingRulesPaste, HandsEveryCharacterToTheHookAndStopsWhenItSaysSo)
{
    const NumericEditRules rules(2, 0, u'.');
    State state {QStringLiteral("0.00"), 1, 0};
    std::u16string seen;
    rules.paste(state, QStringLiteral("1x23"), [&](char16_t ch) -> std::optional<char16_t> {
        seen.push_back(ch);
        if (ch == u'x')
            return u'9';
        if (ch == u'3')
            return std::nullopt;
        return ch;
    });
    EXPECT_EQ(seen, u"1x23");
    EXPECT_EQ(state.text, QStringLiteral("192.00"));
}

// Which edits are reported as a change: what the key did to the text, and the Delete key on a
// selection; a selection deleted on the way (by a cut, or before a paste) is not.
struct EffectCase
{
    const char *name;
    int caret;
    int selLength;
    Op op;
    bool expected;
};

class EditingRulesEffect : public testing::TestWithParam<EffectCase>
{
};

TEST_P(EditingRulesEffect, ReportsChangesToTheField)
{
    const EffectCase &c = GetParam();
    const NumericEditRules rules(2, 0, u'.');
    State state {QStringLiteral("12.34"), c.caret, c.selLength};
    EXPECT_EQ(run(rules, state, c.op).changeNotification, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, EditingRulesEffect,
    testing::Values(EffectCase {"TypedDigit", 1, 0, key(u'5'), true},
                    EffectCase {"DigitOverSelection", 0, 2, key(u'5'), true},
                    EffectCase {"BackspaceOverSelection", 0, 2, Backspace, false},
                    EffectCase {"Backspace", 2, 0, Backspace, true},
                    EffectCase {"DeleteKeyOverSelection", 0, 2, DeleteKey, true},
                    EffectCase {"DeleteKeyOverSeparatorOnly", 2, 1, DeleteKey, true},
                    EffectCase {"DeleteKeyPassingSeparator", 2, 0, DeleteKey, false},
                    EffectCase {"Letter", 1, 0, key(u'a'), false},
                    EffectCase {"Cut", 0, 2, CutOp, false},
                    EffectCase {"PasteOfLetters", 0, 2, paste(u"ab"), false},
                    EffectCase {"PasteOfDigits", 0, 2, paste(u"7"), true}),
    nameOf);

struct FormatCase
{
    const char *name;
    double value;
    int decimals;
    const char *expected;
};

class DisplayFormat : public testing::TestWithParam<FormatCase>
{
};

TEST_P(DisplayFormat, RoundsHalvesAwayFromZeroOnEighteenDigits)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(NumericEditRules(c.decimals, 0, u'.').format(c.value).toStdString(), c.expected);
}

// The exact decimal values of the doubles (noted where it matters) decide the rounding.
INSTANTIATE_TEST_SUITE_P(
    Values, DisplayFormat,
    testing::Values(
        FormatCase {"Term", 30, 0, "30"}, FormatCase {"RateGainsZero", 8.75, 3, "8.750"},
        FormatCase {"RateToNoDecimals", 8.75, 0, "9"}, FormatCase {"Payment", 786.7, 2, "786.70"},
        FormatCase {"Loan", 100000, 2, "100000.00"}, FormatCase {"OneAndAHalf", 1.5, 2, "1.50"},
        FormatCase {"HalfGoesUp", 1.25, 1, "1.3"},
        FormatCase {"NegativeHalfGoesDown", -1.25, 1, "-1.3"},
        FormatCase {"HalfOfTwoGoesAway", 2.5, 0, "3"}, FormatCase {"Zero", 0, 2, "0.00"},
        FormatCase {"NegativeZero", -0.0, 2, "0.00"},
        FormatCase {"SmallNegativeShowsNoSign", -0.004, 2, "0.00"},
        FormatCase {"TinyPositive", 1e-300, 3, "0.000"},
        // 0.005 is 0.005000000000000000104...; 1.005 is 1.00499999999999989...
        FormatCase {"JustAboveHalf", 0.005, 2, "0.01"},
        FormatCase {"JustBelowHalf", 1.005, 2, "1.00"},
        // 2.675 is 2.67499999999999982...
        FormatCase {"BinaryBelowHalf", 2.675, 2, "2.67"},
        FormatCase {"Negative", -42.5, 1, "-42.5"},
        FormatCase {"NineDecimals", 0.123456789, 9, "0.123456789"},
        // 1234567890123456789 is stored as 1234567890123456768; its 18 digits end ...677.
        FormatCase {"DigitsBeyondEighteenBecomeZeros", 1234567890123456789.0, 0,
                    "1234567890123456770"},
        FormatCase {"LargeWithDecimals", 1e20, 2, "100000000000000000000.00"},
        // 1000000000000000.125 is exact; the 18th digit is the first decimal.
        FormatCase {"EighteenDigitsDecideTheHalf", 1000000000000000.125, 2, "1000000000000000.13"}),
    nameOf);

TEST(DisplayFormat, WritesTheLargestDoubleInFull)
{
    const QString text = NumericEditRules(0, 0, u'.').format(DBL_MAX);
    EXPECT_EQ(text, QStringLiteral("179769313486231571") + QString(291, u'0'));
}

TEST(DisplayFormat, UsesTheFieldsSeparator)
{
    EXPECT_EQ(NumericEditRules(2, 0, u',').format(-1234.5), QStringLiteral("-1234,50"));
}

TEST(DisplayFormat, RefusesValuesWithoutDigits)
{
    const NumericEditRules rules(2, 0, u'.');
    EXPECT_THROW(rules.format(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(rules.format(std::numeric_limits<double>::infinity()), EInvalidOp);
}

TEST(DisplayPattern, IsZeroWithOneZeroPerDecimal)
{
    EXPECT_EQ(NumericEditRules(0, 0, u',').displayPattern(), QStringLiteral("0"));
    EXPECT_EQ(NumericEditRules(3, 0, u',').displayPattern(), QStringLiteral("0.000"));
}

TEST(ReadingTheText, UsesTheSeparator)
{
    EXPECT_EQ(NumericEditRules(2, 0, u',').read(QStringLiteral("-12,50")), -12.5);
    EXPECT_EQ(NumericEditRules(2, 0, u'.').read(QStringLiteral("786.70")), 786.7);
}

TEST(ReadingTheText, RaisesConvertErrorNamingTheText)
{
    const NumericEditRules rules(2, 0, u'.');
    for (const char *text : {"", "-", "1,50", "abc"}) {
        try {
            rules.read(QString::fromLatin1(text));
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

// Long random sessions: whatever the user types, selects, cuts and pastes, the text keeps its
// layout and reads as a number, and keys that cannot change the number change nothing.
// RATEMESH_PROPERTY_STEPS sets the number of steps, RATEMESH_PROPERTY_SEED the seed.
class RandomSession
{
public:
    explicit RandomSession(std::uint64_t seed)
        : m_random(seed)
    { }

    char16_t character()
    {
        static const char16_t pool[] = {u'0',
                                        u'1',
                                        u'2',
                                        u'3',
                                        u'4',
                                        u'5',
                                        u'6',
                                        u'7',
                                        u'8',
                                        u'9',
                                        u'-',
                                        u'+',
                                        u'.',
                                        u',',
                                        u' ',
                                        u'e',
                                        u'E',
                                        u'a',
                                        u'Z',
                                        CharCode::Backspace,
                                        CharCode::None,
                                        CharCode::Escape,
                                        CharCode::Enter,
                                        CharCode::CtrlEnter,
                                        CharCode::CtrlC,
                                        CharCode::CtrlV,
                                        CharCode::CtrlX,
                                        CharCode::CtrlZ,
                                        CharCode::CtrlA,
                                        CharCode::CtrlBackspace,
                                        u'\'',
                                        0x202F,
                                        0x00A0,
                                        0x066B,
                                        u'\u00e9'};
        // Digits and signs often, so that the text grows and changes sign.
        if (pick(3) == 0)
            return char16_t(u'0' + pick(10));
        return pool[pick(sizeof pool / sizeof pool[0])];
    }

    QString clip()
    {
        const int length = pick(10) == 0 ? pick(400) : pick(12);
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(QChar(character()));
        return text;
    }

    int pick(std::size_t n)
    {
        return int(std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random));
    }

private:
    std::mt19937_64 m_random;
};

std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(EditingRulesProperty, KeepTheLayoutThroughLongRandomSessions)
{
    const std::uint64_t steps = environmentNumber("RATEMESH_PROPERTY_STEPS", 100000);
    const std::uint64_t seed = environmentNumber("RATEMESH_PROPERTY_SEED", 20261218);
    RandomSession session(seed);
    const QChar separators[] = {u'.', u','};
    const double minima[] = {-1000, 0, 5};

    std::uint64_t step = 0;
    while (step < steps) {
        const int decimals = session.pick(10);
        const double minValue = minima[session.pick(3)];
        const QChar sep = separators[session.pick(2)];
        const NumericEditRules rules(decimals, minValue, sep);
        const QRegularExpression layout(QRegularExpression::anchoredPattern(
            decimals > 0 ? QStringLiteral("-?[0-9]+\\%1[0-9]{%2}").arg(sep).arg(decimals)
                         : QStringLiteral("-?[0-9]+")));
        State state {
            rules.format(session.pick(2) ? 0.0 : (session.pick(2000000) - 1000000) / 100.0), 0, 0};

        for (int i = 0; i < 500 && step < steps; ++i, ++step) {
            const int n = int(state.text.size());
            Op op;
            switch (session.pick(8)) {
            case 0:
                state.caret = session.pick(n + 1);
                state.selLength = session.pick(n - state.caret + 1);
                continue;
            case 1:
                op = DeleteKey;
                break;
            case 2:
                op = CutOp;
                break;
            case 3:
                op = {Op::Paste, 0, session.clip()};
                break;
            default:
                op = key(session.character());
                break;
            }
            const State before = state;
            run(rules, state, op);

            const std::string where = "seed " + std::to_string(seed) + ", step "
                + std::to_string(step) + ", text '" + before.text.toStdString() + "'";
            ASSERT_TRUE(layout.match(state.text).hasMatch())
                << where << " became '" << state.text.toStdString() << "'";
            ASSERT_GE(state.caret, 0) << where;
            ASSERT_LE(state.caret + state.selLength, state.text.size()) << where;
            double value = 0;
            ASSERT_NO_THROW(value = rules.read(state.text)) << where;
            ASSERT_TRUE(std::isfinite(value)) << where;

            const char16_t ch = op.ch;
            const bool canEdit = ch == CharCode::Backspace || (ch >= u'0' && ch <= u'9')
                || (ch == u'-' && minValue < 0) || (ch == sep && decimals > 0);
            if (op.kind == Op::Char && !canEdit) {
                ASSERT_EQ(state, before) << where << ", key " << int(ch);
            }
        }
    }
    RecordProperty("steps", std::to_string(steps));
}

} // namespace
