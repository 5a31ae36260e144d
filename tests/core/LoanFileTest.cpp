// SPDX-License-Identifier: MIT
// The loan file: the sample file, round trips of every member, kept unknown members, and a table
// of damaged, newer, wrong and hostile files with the message each one gives.
#include "LoanFile.h"

#include "LoanFileRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string readBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::filesystem::path samplePath
    = std::filesystem::path(RATEMESH_TEST_DATA) / "offer.ratemesh";

LoanFile loanFile(std::string name, Cents amount, const char *rate, int years, Cents payment,
                  Cents extra, CivilDate first)
{
    LoanFile file;
    file.Name = std::move(name);
    file.Loan.Amount = amount;
    file.RateText = rate;
    file.Loan.Rate = *ParseNanoPercent(rate);
    file.Loan.Years = years;
    file.Loan.Payment = payment;
    file.Loan.Extra = extra;
    file.Loan.FirstPayment = first;
    return file;
}

// The sample is the worked loan of 100,000 at 8.75 % for 30 years paying 786.70 and 200 extra
// from 2027-01-01: it is paid off with payment 185 on 2042-05-01 after 82,424.73 of interest.
TEST(LoanFile, TheSampleFileHoldsTheWorkedLoan)
{
    const LoanFile file = OpenLoanFile(samplePath.string());
    EXPECT_EQ(file.Name, "The bank's offer");
    EXPECT_EQ(file.Loan.Amount, 10'000'000);
    EXPECT_EQ(file.RateText, "8.750");
    EXPECT_EQ(file.Loan.Rate, 8'750'000'000);
    EXPECT_EQ(file.Loan.Years, 30);
    EXPECT_EQ(file.Loan.Payment, 78'670);
    EXPECT_EQ(file.Loan.Extra, 20'000);
    EXPECT_EQ(file.Loan.FirstPayment, (CivilDate {2027, 1, 1}));
    EXPECT_EQ(file.Unknown, "");
    const Schedule schedule = BuildSchedule(file.Loan);
    EXPECT_EQ(schedule.Totals.Count, 185);
    EXPECT_EQ(FormatIsoDate(schedule.Totals.Payoff), "2042-05-01");
    EXPECT_EQ(schedule.Totals.Interest, 8'242'473);
}

TEST(LoanFile, SavingTheSampleGivesItsOwnBytes)
{
    const std::string bytes = readBytes(samplePath);
    EXPECT_EQ(WriteLoanFile(ReadLoanFile(bytes, "offer.ratemesh")), bytes);
}

TEST(LoanFile, ANewLoanIsWrittenInTheFixedOrderWithItsShortestRate)
{
    LoanFile file = loanFile("", 12'345, "7", 1, 1'068, 0, {2030, 2, 28});
    file.RateText.clear(); // a rate that came from the grid, not typed
    file.Loan.Rate = 6'500'000'000;
    EXPECT_EQ(WriteLoanFile(file),
              "{\n"
              "  \"format\": \"ratemesh-loan\",\n"
              "  \"version\": \"1.0\",\n"
              "  \"name\": \"\",\n"
              "  \"amount_cents\": 12345,\n"
              "  \"rate_percent\": \"6.5\",\n"
              "  \"term_years\": 1,\n"
              "  \"payment_cents\": 1068,\n"
              "  \"extra_cents\": 0,\n"
              "  \"first_payment\": \"2030-02-28\",\n"
              "  \"payment_plan\": \"monthly\",\n"
              "  \"compounding\": \"per-payment\"\n"
              "}\n");
}

struct RoundTripCase
{
    const char *title;
    LoanFile file;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.title;
}

class LoanFileRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

// Every member at its edges comes back as it went, gives the same schedule, and the same loan
// written twice is the same bytes.
TEST_P(LoanFileRoundTrip, GivesTheSameLoanScheduleAndBytes)
{
    const LoanFile &file = GetParam().file;
    const std::string text = WriteLoanFile(file);
    const LoanFile back = ReadLoanFile(text, "loan.ratemesh");
    EXPECT_EQ(back, file) << text;
    EXPECT_EQ(WriteLoanFile(back), text);
    const Schedule before = BuildSchedule(file.Loan);
    const Schedule after = BuildSchedule(back.Loan);
    ASSERT_EQ(after.Months.size(), before.Months.size());
    for (std::size_t i = 0; i < before.Months.size(); ++i) {
        EXPECT_EQ(after.Months[i].Balance, before.Months[i].Balance) << "month " << i + 1;
        EXPECT_EQ(after.Months[i].Date, before.Months[i].Date) << "month " << i + 1;
    }
    EXPECT_EQ(after.Totals.Interest, before.Totals.Interest);
}

const RoundTripCase roundTripCases[] = {
    {"Worked", loanFile("Offer", 10'000'000, "8.75", 30, 78'670, 0, {2027, 1, 31})},
    {"RateAsTypedWithZeros", loanFile("", 10'000'000, "008.7500", 30, 78'670, 0, {2027, 1, 31})},
    {"NineDecimalRate", loanFile("", 5'233'250, "9.902890554", 15, 55'000, 0, {2027, 3, 1})},
    {"NegativeRate", loanFile("", 100'000, "-0.5", 1, 8'000, 0, {2024, 2, 29})},
    {"ZeroRateAndExtraOnly", loanFile("", 100'000, "0", 2, 0, 5'000, {2027, 12, 31})},
    {"UnicodeName",
     loanFile("Prêt « maison » \u20AC 30 \xF0\x9F\x8F\xA0 \"quoted\" \\ slash", 1, "1", 1, 1, 0,
              {2027, 1, 1})},
    // The latest first payment of 999 years: the last payment falls on 9999-12-31.
    {"LargestAmounts",
     loanFile("", 9'000'000'000'000'000, "99", 999, 9'000'000'000'000'000, 9'000'000'000'000'000,
              {9001, 1, 31})},
    {"EarliestDate", loanFile("", 1, "1199.999999999", 1, 1, 1, {1, 1, 1})},
    {"WeeklyCompoundedTwiceAYear",
     [] {
         LoanFile f = loanFile("Canada", 14'500'000, "5", 25, 84'333, 0, {2027, 1, 8});
         f.Loan.Frequency = PaymentFrequency::AcceleratedWeekly;
         f.Loan.Compounding = InterestCompounding::SemiAnnual;
         return f;
     }()},
    {"ByTheDayFromALoanDate",
     [] {
         LoanFile f = loanFile("", 30'000'000, "6", 30, 179'865, 0, {2027, 2, 1});
         f.Loan.Compounding = InterestCompounding::Daily365;
         f.Loan.LoanDate = CivilDate {2027, 1, 1};
         return f;
     }()},
    // A saved loan keeps every change during it and its fees, or reopening it would quietly
    // give another loan.
    {"ChangesAndFees",
     [] {
         LoanFile f = loanFile("Plans", 10'000'000, "8.75", 30, 78'670, 5'000, {2027, 1, 1});
         f.Loan.Fees = 300'000;
         f.Loan.Points = 1'500'000'000; // 1.5 %
         f.Loan.Changes.LowerPayment = true;
         f.Loan.Changes.KeepPayment = true;
         f.Loan.Changes.List = {
             {LoanChangeKind::LumpSum, {2030, 6, 15}, 1'000'000, 0},
             {LoanChangeKind::YearlyExtra, {2028, 4, 1}, 50'000, 0},
             {LoanChangeKind::RateChange, {2032, 1, 1}, 0, 6'125'000'000},
             {LoanChangeKind::PaymentHoliday, {2028, 12, 1}, 0, 0},
             {LoanChangeKind::InterestOnlyUntil, {2027, 6, 30}, 0, 0},
             {LoanChangeKind::ExtraFrom, {2027, 3, 1}, 0, 0},
             {LoanChangeKind::ExtraUntil, {2040, 12, 31}, 0, 0},
         };
         return f;
     }()},
};
INSTANTIATE_TEST_SUITE_P(Loans, LoanFileRoundTrip, testing::ValuesIn(roundTripCases),
                         [](const auto &c) { return std::string(c.param.title); });

// A later minor version may add members: they stay, in their order, after the known ones, and the
// file keeps its version so that the later program reads them again.
TEST(LoanFile, MembersOfALaterMinorVersionAreKeptOnSave)
{
    const std::string later = R"({
  "format": "ratemesh-loan", "version": "1.3", "plan": {"every": "week", "days": [1, 8]},
  "amount_cents": 10000000, "rate_percent": "8.75", "term_years": 30, "payment_cents": 78670,
  "first_payment": "2027-01-01", "note": "from the broker"
})";
    LoanFile file = ReadLoanFile(later, "later.ratemesh");
    EXPECT_EQ(file.MinorVersion, 3);
    EXPECT_EQ(file.Loan.Extra, 0);
    file.Loan.Amount = 9'000'000;
    file.Name = "Changed";
    EXPECT_EQ(WriteLoanFile(file),
              "{\n"
              "  \"format\": \"ratemesh-loan\",\n"
              "  \"version\": \"1.3\",\n"
              "  \"name\": \"Changed\",\n"
              "  \"amount_cents\": 9000000,\n"
              "  \"rate_percent\": \"8.75\",\n"
              "  \"term_years\": 30,\n"
              "  \"payment_cents\": 78670,\n"
              "  \"extra_cents\": 0,\n"
              "  \"first_payment\": \"2027-01-01\",\n"
              "  \"payment_plan\": \"monthly\",\n"
              "  \"compounding\": \"per-payment\",\n"
              "  \"plan\": {\n"
              "    \"every\": \"week\",\n"
              "    \"days\": [\n"
              "      1,\n"
              "      8\n"
              "    ]\n"
              "  },\n"
              "  \"note\": \"from the broker\"\n"
              "}\n");
}

// A later minor version may also add members inside a change: each stays with its change, after
// the change's known members in their fixed order, and goes with it where the change is edited.
TEST(LoanFile, MembersOfALaterMinorVersionInsideAChangeAreKeptOnSave)
{
    const std::string later = R"({
  "format": "ratemesh-loan", "version": "1.2", "amount_cents": 10000000, "rate_percent": "8.75",
  "term_years": 30, "payment_cents": 78670, "first_payment": "2027-01-01",
  "changes": [
    {"source": {"bank": "B", "ref": [7]}, "amount_cents": 500000, "kind": "lump-sum",
     "date": "2030-06-15", "note": "bonus"},
    {"date": "2031-01-01", "kind": "payment-holiday"},
    {"kind": "rate-change", "rate_percent": "7.25", "date": "2032-01-15", "fixed_until": "2037"}
  ]
})";
    LoanFile file = ReadLoanFile(later, "later.ratemesh");
    ASSERT_EQ(file.Loan.Changes.List.size(), 3u);
    ASSERT_EQ(file.ChangeUnknown.size(), 2u);
    EXPECT_EQ(file.ChangeUnknown[0].Unknown,
              R"({"source":{"bank":"B","ref":[7]},"note":"bonus"})");
    EXPECT_EQ(file.ChangeUnknown[1].Change, file.Loan.Changes.List[2]);
    const std::string written = WriteLoanFile(file);
    const std::string changes = written.substr(written.find("  \"changes\""));
    EXPECT_EQ(changes,
              "  \"changes\": [\n"
              "    {\n"
              "      \"date\": \"2030-06-15\",\n"
              "      \"kind\": \"lump-sum\",\n"
              "      \"amount_cents\": 500000,\n"
              "      \"source\": {\n"
              "        \"bank\": \"B\",\n"
              "        \"ref\": [\n"
              "          7\n"
              "        ]\n"
              "      },\n"
              "      \"note\": \"bonus\"\n"
              "    },\n"
              "    {\n"
              "      \"date\": \"2031-01-01\",\n"
              "      \"kind\": \"payment-holiday\"\n"
              "    },\n"
              "    {\n"
              "      \"date\": \"2032-01-15\",\n"
              "      \"kind\": \"rate-change\",\n"
              "      \"rate_percent\": \"7.25\",\n"
              "      \"fixed_until\": \"2037\"\n"
              "    }\n"
              "  ]\n"
              "}\n");
    EXPECT_NE(written.find("\"version\": \"1.2\""), std::string::npos);
    // Read again, the same loan and the same bytes.
    EXPECT_EQ(ReadLoanFile(written, "again.ratemesh"), file);
    EXPECT_EQ(WriteLoanFile(ReadLoanFile(written, "again.ratemesh")), written);

    // The changes reordered keep their members; the lump sum changed loses its own.
    std::swap(file.Loan.Changes.List[0], file.Loan.Changes.List[2]);
    const std::string reordered = WriteLoanFile(file);
    EXPECT_LT(reordered.find("\"fixed_until\""), reordered.find("\"note\""));
    file.Loan.Changes.List[2].Amount = 600'000;
    const std::string edited = WriteLoanFile(file);
    EXPECT_EQ(edited.find("\"note\""), std::string::npos);
    EXPECT_EQ(edited.find("\"source\""), std::string::npos);
    EXPECT_NE(edited.find("\"fixed_until\": \"2037\""), std::string::npos);
}

TEST(LoanFile, AFileWithItsMembersInAnotherOrderIsSavedInTheFixedOrder)
{
    const std::string shuffled
        = R"({"first_payment": "2027-01-01", "payment_cents": 78670, "term_years": 30,
              "rate_percent": "8.750", "extra_cents": 20000, "amount_cents": 10000000,
              "name": "The bank's offer", "version": "1.0", "format": "ratemesh-loan",
              "compounding": "per-payment", "payment_plan": "monthly"})";
    EXPECT_EQ(WriteLoanFile(ReadLoanFile(shuffled, "x")), readBytes(samplePath));
}

struct BadFile
{
    const char *title;
    std::string text;
    LoanFileProblem problem;
    std::string reason; // exactly as the user reads it after the file's name
};

void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.title;
}

// The sample with one member's value replaced.
std::string withMember(const char *key, const std::string &value)
{
    std::string text = R"({"format": "ratemesh-loan", "version": "1.0", "name": "N",
"amount_cents": 10000000, "rate_percent": "8.75", "term_years": 30,
"payment_cents": 78670, "extra_cents": 0, "first_payment": "2027-01-01"})";
    const std::string needle = std::string("\"") + key + "\": ";
    const std::size_t at = text.find(needle) + needle.size();
    const std::size_t end = text.find_first_of(",}", at);
    return text.replace(at, end - at, value);
}

std::string withoutMember(const char *key)
{
    std::string text = withMember(key, "0");
    std::size_t at = text.find(std::string("\"") + key + "\"");
    const std::size_t end = text.find_first_of(",}", at);
    if (text[end] == ',')
        return text.erase(at, end + 1 - at);
    at = text.rfind(',', at); // the last member: its comma goes before it
    return text.erase(at, end - at);
}

const std::string Open = "\u201C";
const std::string Close = "\u201D";

class LoanFileRefusal : public testing::TestWithParam<BadFile>
{
};

TEST_P(LoanFileRefusal, NamesTheFileAndTheReason)
{
    const BadFile &bad = GetParam();
    try {
        ReadLoanFile(bad.text, "offer.ratemesh");
        FAIL() << "read without complaint";
    } catch (const LoanFileError &e) {
        EXPECT_EQ(e.problem(), bad.problem) << e.what();
        EXPECT_EQ(e.reason(), bad.reason);
        EXPECT_EQ(std::string(e.what()), Open + "offer.ratemesh" + Close + " " + bad.reason);
    }
}

const std::string sample = readBytes(samplePath);

const BadFile badFiles[] = {
    // Damaged: the line and column are counted by hand in the texts.
    {"Empty", "", LoanFileProblem::Damaged,
     "is damaged at line 1, column 1: the text ends before the loan does"},
    {"Truncated", sample.substr(0, 60), LoanFileProblem::Damaged,
     "is damaged at line 4, column 10: the text ends before the loan does"},
    // The parser stops at the last character of the token it cannot take.
    {"MissingComma", "{\n  \"format\": \"ratemesh-loan\"\n  \"version\": \"1.0\"\n}",
     LoanFileProblem::Damaged,
     "is damaged at line 3, column 11: this is not well-formed JSON text"},
    {"TrailingText", sample + "x", LoanFileProblem::Damaged,
     "is damaged at line 14, column 1: this is not well-formed JSON text"},
    {"Comment", "// loan\n" + sample, LoanFileProblem::Damaged,
     "is damaged at line 1, column 1: this is not well-formed JSON text"},
    {"InvalidUtf8InTheName", "{\n  \"name\": \"Pr\xC3\"\n}", LoanFileProblem::Damaged,
     "is damaged at line 2, column 14: the text is not valid UTF-8"},
    {"OverlongUtf8", "{\"name\": \"\xC0\xAF\"}", LoanFileProblem::Damaged,
     "is damaged at line 1, column 11: the text is not valid UTF-8"},
    {"Latin1", "\n\n{\"name\": \"Pr\xEAt\"}", LoanFileProblem::Damaged,
     "is damaged at line 3, column 13: the text is not valid UTF-8"},
    {"LoneSurrogateEscape", "{\"name\": \"\\ud800\"}", LoanFileProblem::Damaged,
     "is damaged at line 1, column 17: this is not well-formed JSON text"},
    {"NulByte", std::string("{\"name\": \"a\0b\"}", 16), LoanFileProblem::Damaged,
     "is damaged at line 1, column 12: this is not well-formed JSON text"},
    {"DeepNesting", std::string(100'000, '['), LoanFileProblem::Damaged,
     "nests lists or objects more than 16 deep, which no loan file does"},
    {"DuplicateMember", withMember("name", "\"A\", \"name\": \"B\""), LoanFileProblem::Damaged,
     "holds the member " + Open + "name" + Close + " twice in one object"},
    {"MegabytesOfWhitespace", std::string(10'000'000, ' '), LoanFileProblem::Damaged,
     "is damaged at line 1, column 10000001: the text ends before the loan does"},
    {"HugeExponent", withMember("amount_cents", "1e400"), LoanFileProblem::Damaged,
     "holds a number too large to be read"},
    // Not a loan at all.
    {"List", "[1, 2]", LoanFileProblem::NotALoan, "is not a loan file: it holds no loan"},
    {"OtherJson", R"({"format": "spreadsheet", "version": "1.0"})", LoanFileProblem::NotALoan,
     "is not a loan file: it does not say " + Open + "format" + Close + ": " + Open
         + "ratemesh-loan" + Close},
    // Versions.
    {"NewerMajorVersion", withMember("version", "\"2.0\""), LoanFileProblem::Newer,
     "was written by a newer version of the program (loan file version 2.0; this version reads "
     "1.0 to 1.x)"},
    {"VersionZero", withMember("version", "\"0.9\""), LoanFileProblem::OutOfRange,
     "gives " + Open + "version" + Close + " as " + Open + "0.9" + Close
         + ", which is no version of the loan file"},
    {"VersionWithoutMinor", withMember("version", "\"1\""), LoanFileProblem::OutOfRange,
     "gives " + Open + "version" + Close + " as " + Open + "1" + Close
         + ", which is no version of the loan file"},
    // Only digits: a signed part would read as a minor version that no file can be saved with.
    {"VersionWithASignedMinor", withMember("version", "\"1.-1\""), LoanFileProblem::OutOfRange,
     "gives " + Open + "version" + Close + " as " + Open + "1.-1" + Close
         + ", which is no version of the loan file"},
    {"VersionWithASignedMajor", withMember("version", "\"-1.0\""), LoanFileProblem::OutOfRange,
     "gives " + Open + "version" + Close + " as " + Open + "-1.0" + Close
         + ", which is no version of the loan file"},
    {"VersionAsNumber", withMember("version", "1.0"), LoanFileProblem::WrongType,
     "gives " + Open + "version" + Close
         + " as a number with a fraction, where a text (the file's version, such as \"1.0\") "
           "belongs"},
    // Missing members.
    {"NoVersion", withoutMember("version"), LoanFileProblem::Missing,
     "has no " + Open + "version" + Close + " (the file's version), which every loan needs"},
    {"NoAmount", withoutMember("amount_cents"), LoanFileProblem::Missing,
     "has no " + Open + "amount_cents" + Close
         + " (the loan amount in cents), which every loan needs"},
    {"NoRate", withoutMember("rate_percent"), LoanFileProblem::Missing,
     "has no " + Open + "rate_percent" + Close
         + " (the annual rate in percent), which every loan needs"},
    {"NoTerm", withoutMember("term_years"), LoanFileProblem::Missing,
     "has no " + Open + "term_years" + Close + " (the term in years), which every loan needs"},
    {"NoPayment", withoutMember("payment_cents"), LoanFileProblem::Missing,
     "has no " + Open + "payment_cents" + Close
         + " (the monthly payment in cents), which every loan needs"},
    {"NoFirstPayment", withoutMember("first_payment"), LoanFileProblem::Missing,
     "has no " + Open + "first_payment" + Close
         + " (the first payment's date), which every loan needs"},
    // Wrong types.
    {"AmountAsText", withMember("amount_cents", "\"100000.00\""), LoanFileProblem::WrongType,
     "gives " + Open + "amount_cents" + Close
         + " as a text, where a whole number (amount in cents) belongs"},
    {"FractionOfACent", withMember("amount_cents", "10000000.5"), LoanFileProblem::WrongType,
     "gives " + Open + "amount_cents" + Close
         + " as a number with a fraction, where a whole number (amount in cents) belongs"},
    {"TermAsBoolean", withMember("term_years", "true"), LoanFileProblem::WrongType,
     "gives " + Open + "term_years" + Close
         + " as true or false, where a whole number (years) belongs"},
    {"ExtraNull", withMember("extra_cents", "null"), LoanFileProblem::WrongType,
     "gives " + Open + "extra_cents" + Close + " as null, where a whole number (cents) belongs"},
    {"RateAsNumber", withMember("rate_percent", "8.75"), LoanFileProblem::WrongType,
     "gives " + Open + "rate_percent" + Close
         + " as a number with a fraction, where a text (the annual rate in percent, such as "
           "\"8.75\") belongs"},
    {"RateWithComma", withMember("rate_percent", "\"8,75\""), LoanFileProblem::WrongType,
     "gives " + Open + "rate_percent" + Close + " as " + Open + "8,75" + Close
         + ", which is not a plain decimal number such as \"8.75\""},
    {"RateWithExponent", withMember("rate_percent", "\"875e-2\""), LoanFileProblem::WrongType,
     "gives " + Open + "rate_percent" + Close + " as " + Open + "875e-2" + Close
         + ", which is not a plain decimal number such as \"8.75\""},
    {"NameAsList", withMember("name", "[\"a\"]"), LoanFileProblem::WrongType,
     "gives " + Open + "name" + Close + " as a list, where a text (the loan's name) belongs"},
    {"DateNotADay", withMember("first_payment", "\"2027-02-30\""), LoanFileProblem::WrongType,
     "gives " + Open + "first_payment" + Close + " as " + Open + "2027-02-30" + Close
         + ", which is not a date of the form YYYY-MM-DD"},
    {"DateOtherForm", withMember("first_payment", "\"1/31/2027\""), LoanFileProblem::WrongType,
     "gives " + Open + "first_payment" + Close + " as " + Open + "1/31/2027" + Close
         + ", which is not a date of the form YYYY-MM-DD"},
    // Out of range.
    {"AmountZero", withMember("amount_cents", "0"), LoanFileProblem::OutOfRange,
     "gives " + Open + "amount_cents" + Close
         + " as 0: the loan amount must be above 0 and at most 9000000000000000 cents"},
    {"AmountAboveTheLimit", withMember("amount_cents", "9000000000000001"),
     LoanFileProblem::OutOfRange,
     "gives " + Open + "amount_cents" + Close
         + " as 9000000000000001: the loan amount must be above 0 and at most 9000000000000000 "
           "cents"},
    {"AmountBeyond64Bits", withMember("amount_cents", "18446744073709551615"),
     LoanFileProblem::OutOfRange,
     "gives " + Open + "amount_cents" + Close
         + " as 18446744073709551615, far beyond any amount in cents"},
    {"AmountBeyondEveryInteger", withMember("amount_cents", "99999999999999999999999"),
     LoanFileProblem::WrongType,
     "gives " + Open + "amount_cents" + Close
         + " as a number with a fraction, where a whole number (amount in cents) belongs"},
    {"TermOf1000Years", withMember("term_years", "1000"), LoanFileProblem::OutOfRange,
     "gives " + Open + "term_years" + Close + " as 1000: the term must be from 1 to 999 years"},
    {"TermHuge", withMember("term_years", "-9223372036854775808"), LoanFileProblem::OutOfRange,
     "gives " + Open + "term_years" + Close
         + " as -9223372036854775808: the term must be from 1 to 999 years"},
    {"RateAtMinus1200", withMember("rate_percent", "\"-1200\""), LoanFileProblem::OutOfRange,
     "gives a loan that cannot be laid out: the rate must be above -1200 %"},
    // Weekly the rate may go lower: -100 % of a week is -5200 % a year.
    {"RateAtMinus5200Weekly", withMember("rate_percent", "\"-5200\", \"payment_plan\": \"weekly\""),
     LoanFileProblem::OutOfRange,
     "gives a loan that cannot be laid out: the rate must be above -5200 %"},
    {"LoanDateAfterTheFirstPayment",
     withMember("first_payment", "\"2027-01-01\", \"loan_date\": \"2027-02-01\""),
     LoanFileProblem::OutOfRange,
     "gives a loan that cannot be laid out: " + *ScheduleInputsProblem([] {
         ScheduleInputs in;
         in.Amount = 1;
         in.Payment = 1;
         in.FirstPayment = {2027, 1, 1};
         in.LoanDate = CivilDate {2027, 2, 1};
         return in;
     }())},
    {"UnknownPlan",
     withMember("first_payment", "\"2027-01-01\", \"payment_plan\": \"fortnightly\""),
     LoanFileProblem::WrongType,
     "gives " + Open + "payment_plan" + Close + " as " + Open + "fortnightly" + Close
         + ", which is not one of monthly, semi-monthly, biweekly, weekly, quarterly, semi-annual, "
           "annual, accelerated-biweekly, accelerated-weekly"},
    {"UnknownCompounding",
     withMember("first_payment", "\"2027-01-01\", \"compounding\": \"Daily\""),
     LoanFileProblem::WrongType,
     "gives " + Open + "compounding" + Close + " as " + Open + "Daily" + Close
         + ", which is not one of per-payment, monthly, semi-annual, annual, daily-365, daily-360"},
    {"LoanDateNotADate", withMember("first_payment", "\"2027-01-01\", \"loan_date\": 20261215"),
     LoanFileProblem::WrongType,
     "gives " + Open + "loan_date" + Close
         + " as a number, where a text (a date such as \"2026-12-15\") belongs"},
    {"RateHuge", withMember("rate_percent", "\"1" + std::string(400, '0') + "\""),
     LoanFileProblem::WrongType,
     "gives " + Open + "rate_percent" + Close + " as " + Open + "1" + std::string(400, '0') + Close
         + ", which is not a plain decimal number such as \"8.75\""},
    {"NegativePayment", withMember("payment_cents", "-1"), LoanFileProblem::OutOfRange,
     "gives " + Open + "payment_cents" + Close
         + " as -1: the payment must be from 0 to 9000000000000000 cents"},
    {"NoPaymentAtAll", withMember("payment_cents", "0"), LoanFileProblem::OutOfRange,
     "gives " + Open + "payment_cents" + Close + " and " + Open + "extra_cents" + Close
         + " as 0: a loan needs a payment above 0"},
    {"NameWithALineBreak", withMember("name", "\"two\\nlines\""), LoanFileProblem::OutOfRange,
     "gives a " + Open + "name" + Close
         + " with a control character or a line break, which a name cannot hold"},
    {"NameWithALineSeparator", withMember("name", "\"a\\u2028b\""), LoanFileProblem::OutOfRange,
     "gives a " + Open + "name" + Close
         + " with a control character or a line break, which a name cannot hold"},
    {"ChangesNotAList", withMember("first_payment", "\"2027-01-01\", \"changes\": {}"),
     LoanFileProblem::WrongType,
     "gives " + Open + "changes" + Close + " as something other than a list"},
    {"ChangeOfAnUnknownKind",
     withMember("first_payment",
                "\"2027-01-01\", \"changes\": [{\"date\": \"2030-01-01\", \"kind\": \"bonus\"}]"),
     LoanFileProblem::WrongType,
     "gives a change of kind " + Open + "bonus" + Close
         + ", which is no kind of change this program knows"},
    {"LumpSumWithoutItsAmount",
     withMember("first_payment",
                "\"2027-01-01\", \"changes\": [{\"date\": \"2030-01-01\", \"kind\": \"lump-sum\"}]"),
     LoanFileProblem::Missing,
     "has no " + Open + "amount_cents" + Close + " (the change's amount in cents), which every loan needs"},
    {"NegativeFees", withMember("first_payment", "\"2027-01-01\", \"fees_cents\": -5"),
     LoanFileProblem::OutOfRange,
     "gives " + Open + "fees_cents" + Close
         + " as -5: the fees must be from 0 to 9000000000000000 cents"},
    {"LowerPaymentNotAFlag",
     withMember("first_payment", "\"2027-01-01\", \"lower_payment\": 1"),
     LoanFileProblem::WrongType,
     "gives " + Open + "lower_payment" + Close + " as a number, where true or false belongs"},
};
INSTANTIATE_TEST_SUITE_P(BadFiles, LoanFileRefusal, testing::ValuesIn(badFiles),
                         [](const auto &c) { return std::string(c.param.title); });

TEST(LoanFile, AByteOrderMarkAndCrLfLineEndsAreRead)
{
    std::string windows = "\xEF\xBB\xBF";
    for (const char ch : sample)
        windows += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(ReadLoanFile(windows, "x"), ReadLoanFile(sample, "x"));
}

class LoanFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path()
            / ("ratemesh-loanfile-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string refusal(const std::filesystem::path &path)
    {
        try {
            OpenLoanFile(path.string());
        } catch (const LoanFileError &e) {
            EXPECT_EQ(e.problem(), LoanFileProblem::Unreadable);
            EXPECT_EQ(e.fileName(), path.string());
            return e.reason();
        }
        return "opened";
    }

    std::filesystem::path m_folder;
};

TEST_F(LoanFileOnDisk, AMissingFileAFolderAndAHugeFileAreRefused)
{
    EXPECT_EQ(refusal(m_folder / "none.ratemesh"), "does not exist");
    EXPECT_EQ(refusal(m_folder), "is a folder, not a loan file");
    std::ofstream(m_folder / "huge.ratemesh") << std::string(LoanFileMaxBytes + 1, ' ');
    EXPECT_EQ(refusal(m_folder / "huge.ratemesh"),
              "is too large to be a loan file (a loan file is at most 1024 KB)");
}

TEST_F(LoanFileOnDisk, AFileOfExactlyTheLargestSizeIsRead)
{
    std::string padded = sample;
    padded.resize(LoanFileMaxBytes, ' ');
    std::ofstream(m_folder / "padded.ratemesh", std::ios::binary) << padded;
    EXPECT_EQ(OpenLoanFile((m_folder / "padded.ratemesh").string()), ReadLoanFile(sample, "x"));
}

TEST(LoanFile, NoLoanIsWrittenThatCannotBeOpenedAgain)
{
    LoanFile file = ReadLoanFile(sample, "x");
    file.Loan.Years = 1000;
    EXPECT_THROW(WriteLoanFile(file), std::invalid_argument);
    file = ReadLoanFile(sample, "x");
    file.Name = "tab\there";
    EXPECT_THROW(WriteLoanFile(file), std::invalid_argument);
    file = ReadLoanFile(sample, "x");
    file.Name = "bad \xFF byte";
    EXPECT_THROW(WriteLoanFile(file), std::invalid_argument);
    file = ReadLoanFile(sample, "x");
    file.Unknown = "[1]";
    EXPECT_THROW(WriteLoanFile(file), std::invalid_argument);
}

std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// A bounded stand-in for the libFuzzer target: the sample and the later-version file with bytes
// changed, inserted, removed and cut off, and random bytes.
TEST(LoanFile, AnyBytesGiveALoanThatRoundTripsOrAReason)
{
    const std::uint64_t steps = environmentNumber("RATEMESH_PROPERTY_STEPS", 20000);
    const std::uint64_t seed = environmentNumber("RATEMESH_PROPERTY_SEED", 20261218);
    std::mt19937_64 random(seed);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const std::string seeds[]
        = {sample, withMember("name", "\"x\", \"plan\": {\"a\": [1, 2.5, null]}, \"z\": -0.0")};
    const std::string_view alphabet = "{}[]\":,0123456789.-eE \\u\n";
    int read = 0;
    for (std::uint64_t step = 0; step < steps; ++step) {
        std::string text = seeds[step % 2];
        if (step % 7 == 6) {
            text.resize(pick(64));
            for (char &ch : text)
                ch = char(pick(256));
        } else {
            for (std::size_t n = 1 + pick(3); n > 0; --n) {
                const std::size_t at = pick(text.size());
                switch (pick(4)) {
                case 0:
                    text[at] = alphabet[pick(alphabet.size())];
                    break;
                case 1:
                    text.insert(at, 1, alphabet[pick(alphabet.size())]);
                    break;
                case 2:
                    text.erase(at, 1);
                    break;
                default:
                    text[at] = char(pick(256));
                    break;
                }
            }
        }
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
        ASSERT_EQ(LoanFileRoundTripFailure(bytes, text.size()), "")
            << "seed " << seed << ", step " << step << ":\n"
            << text;
        try {
            ReadLoanFile(text, "x");
            ++read;
        } catch (const LoanFileError &) { }
    }
    // The mutations must also reach loans that read, or the round trip was never tried.
    EXPECT_GT(read, int(steps / 20));
    RecordProperty("steps", std::to_string(steps));
}

} // namespace
