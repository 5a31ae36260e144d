// SPDX-License-Identifier: MIT
// The loan file read and written with nlohmann's JSON library, with the program's own checks.
#include "LoanFile.h"

#include "CoreText.h"
#include "NumberFormat.h"
#include "Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

namespace {

// Members in the order a file is written.
using Json = nlohmann::ordered_json;

constexpr const char *KeyFormat = "format";
constexpr const char *KeyVersion = "version";
constexpr const char *KeyName = "name";
constexpr const char *KeyAmount = "amount_cents";
constexpr const char *KeyRate = "rate_percent";
constexpr const char *KeyYears = "term_years";
constexpr const char *KeyPayment = "payment_cents";
constexpr const char *KeyExtra = "extra_cents";
constexpr const char *KeyFirstPayment = "first_payment";
constexpr const char *KeyPlan = "payment_plan";
constexpr const char *KeyCompounding = "compounding";
constexpr const char *KeyLoanDate = "loan_date";
constexpr const char *KeyFees = "fees_cents";
constexpr const char *KeyPoints = "points_percent";
constexpr const char *KeyChanges = "changes";
constexpr const char *KeyLowerPayment = "lower_payment";
constexpr const char *KeyKeepPayment = "keep_payment";
// The members of one change in the "changes" list.
constexpr const char *KeyChangeDate = "date";
constexpr const char *KeyChangeKind = "kind";
constexpr const char *KeyChangeAmount = "amount_cents";
constexpr const char *KeyChangeRate = "rate_percent";
const std::set<std::string, std::less<>> KnownChangeKeys {KeyChangeDate, KeyChangeKind,
                                                          KeyChangeAmount, KeyChangeRate};
const std::set<std::string, std::less<>> KnownKeys {
    KeyFormat,  KeyVersion, KeyName,         KeyAmount,       KeyRate,        KeyYears,
    KeyPayment, KeyExtra,   KeyFirstPayment, KeyPlan,         KeyCompounding, KeyLoanDate,
    KeyFees,    KeyPoints,  KeyChanges,      KeyLowerPayment, KeyKeepPayment};

constexpr Cents MaxCents = 9'000'000'000'000'000; // what the schedule's inputs allow
constexpr NanoPercent NanoPerPercent = 1'000'000'000;
constexpr NanoPercent HighestRate = 9'000'000'000'000'000'000; // 9E9 %
// A loan file nests one level today; the margin leaves room for lists of fees and changes.
constexpr int MaxDepth = 16;

// Thrown inside the parser's callback, turned into a LoanFileError with the file's name.
struct Refusal
{
    LoanFileProblem problem;
    std::string reason;
};

std::string inQuotes(std::string_view text)
{
    return "\u201C" + std::string(text) + "\u201D";
}

// Where the byte at `offset` stands, as an editor counts: lines from 1, characters from 1.
std::string lineAndColumn(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == '\n') {
            ++line;
            column = 1;
        } else if ((ch & 0xC0) != 0x80) {
            ++column;
        }
    }
    return FillText(CoreText("LoanFile", "line %1, column %2", "where a damaged file goes wrong"),
                    {std::to_string(line), std::to_string(column)});
}

// A name shows in a window's title and on one line of the tool's output.
bool holdsControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x20 || ch == 0x7F)
            return true;
        // C1 controls (C2 80..9F) and the line and paragraph separators (E2 80 A8, E2 80 A9).
        if (ch == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
        if (ch == 0xE2 && (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029"))
            return true;
    }
    return false;
}

std::string plainCents(Cents cents)
{
    return std::to_string(cents);
}

// What is wrong with a loan's values, naming the member; nothing where the loan can be laid out.
std::optional<Refusal> loanProblem(const LoanFile &file)
{
    const ScheduleInputs &in = file.Loan;
    auto outOfRange = [](std::string reason) {
        return Refusal {LoanFileProblem::OutOfRange, std::move(reason)};
    };
    if (InvalidUtf8At(file.Name) != std::string_view::npos || holdsControlCharacter(file.Name))
        return outOfRange(FillText(
            CoreText(
                "LoanFile",
                "gives a %1 with a control character or a line break, which a name cannot hold"),
            {inQuotes(KeyName)}));
    if (in.Amount <= 0 || in.Amount > MaxCents)
        return outOfRange(FillText(
            CoreText("LoanFile",
                     "gives %1 as %2: the loan amount must be above 0 and at most %3 cents"),
            {inQuotes(KeyAmount), plainCents(in.Amount), plainCents(MaxCents)}));
    if (in.Rate > HighestRate)
        return outOfRange(FillText(
            CoreText("LoanFile", "gives %1 as %2: the rate must be at most 9000000000 percent"),
            {inQuotes(KeyRate), PlainRateText(in.Rate)}));
    if (in.Years < 1 || in.Years > 999)
        return outOfRange(
            FillText(CoreText("LoanFile", "gives %1 as %2: the term must be from 1 to 999 years"),
                     {inQuotes(KeyYears), std::to_string(in.Years)}));
    if (in.Payment < 0 || in.Payment > MaxCents)
        return outOfRange(
            FillText(CoreText("LoanFile", "gives %1 as %2: the payment must be from 0 to %3 cents"),
                     {inQuotes(KeyPayment), plainCents(in.Payment), plainCents(MaxCents)}));
    if (in.Extra < 0 || in.Extra > MaxCents)
        return outOfRange(FillText(
            CoreText("LoanFile", "gives %1 as %2: the extra payment must be from 0 to %3 cents"),
            {inQuotes(KeyExtra), plainCents(in.Extra), plainCents(MaxCents)}));
    if (in.Payment + in.Extra <= 0)
        return outOfRange(
            FillText(CoreText("LoanFile", "gives %1 and %2 as 0: a loan needs a payment above 0"),
                     {inQuotes(KeyPayment), inQuotes(KeyExtra)}));
    if (in.Fees < 0 || in.Fees > MaxCents)
        return outOfRange(
            FillText(CoreText("LoanFile", "gives %1 as %2: the fees must be from 0 to %3 cents"),
                     {inQuotes(KeyFees), plainCents(in.Fees), plainCents(MaxCents)}));
    if (in.Points < 0 || in.Points > 100 * NanoPerPercent)
        return outOfRange(FillText(
            CoreText("LoanFile", "gives %1 as %2: the points must be from 0 to 100 percent"),
            {inQuotes(KeyPoints), PlainRateText(in.Points)}));
    try {
        CheckLoanChanges(in.Changes);
    } catch (const std::invalid_argument &e) {
        return outOfRange(FillText(CoreText("LoanFile", "gives %1 that cannot apply: %2"),
                                   {inQuotes(KeyChanges), e.what()}));
    }
    // The rest as the schedule judges it: the lowest rate of the plan and compounding, the loan
    // date before the first payment, every payment on a date the program can write.
    if (const std::optional<std::string> problem = ScheduleInputsProblem(in))
        return outOfRange(
            FillText(CoreText("LoanFile", "gives a loan that cannot be laid out: %1"), {*problem}));
    return std::nullopt;
}

// The members of the top-level object, read one by one with the member's name in every reason.
class Members
{
public:
    explicit Members(const Json &object)
        : m_object(object)
    { }

    const Json *find(const char *key) const
    {
        const auto it = m_object.find(key);
        return it == m_object.end() ? nullptr : &*it;
    }

    const Json &require(const char *key, const char *what) const
    {
        const Json *value = find(key);
        if (!value)
            throw Refusal {LoanFileProblem::Missing,
                           FillText(CoreText("LoanFile", "has no %1 (%2), which every loan needs"),
                                    {inQuotes(key), CoreText("LoanFile", what)})};
        return *value;
    }

    static std::int64_t integer(const char *key, const Json &value, const char *what)
    {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>()
                > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                throw Refusal {LoanFileProblem::OutOfRange,
                               FillText(CoreText("LoanFile", "gives %1 as %2, far beyond any %3"),
                                        {inQuotes(key), value.dump(), CoreText("LoanFile", what)})};
            return std::int64_t(value.get<std::uint64_t>());
        }
        if (value.is_number_integer())
            return value.get<std::int64_t>();
        throw Refusal {
            LoanFileProblem::WrongType,
            FillText(CoreText("LoanFile", "gives %1 as %2, where a whole number (%3) belongs"),
                     {inQuotes(key), describe(value), CoreText("LoanFile", what)})};
    }

    // A true-or-false member; false where the file leaves it out.
    bool flag(const char *key) const
    {
        const Json *value = find(key);
        if (!value)
            return false;
        if (!value->is_boolean())
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(CoreText("LoanFile", "gives %1 as %2, where true or false belongs"),
                         {inQuotes(key), describe(*value)})};
        return value->get<bool>();
    }

    static const std::string &text(const char *key, const Json &value, const char *what)
    {
        if (!value.is_string())
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(CoreText("LoanFile", "gives %1 as %2, where a text (%3) belongs"),
                         {inQuotes(key), describe(value), CoreText("LoanFile", what)})};
        return value.get_ref<const std::string &>();
    }

private:
    static std::string describe(const Json &value)
    {
        if (value.is_number_float())
            return CoreText("LoanFile", "a number with a fraction");
        if (value.is_number())
            return CoreText("LoanFile", "a number");
        if (value.is_string())
            return CoreText("LoanFile", "a text");
        if (value.is_boolean())
            return CoreText("LoanFile", "true or false");
        if (value.is_null())
            return "null";
        return value.is_array() ? CoreText("LoanFile", "a list")
                                : CoreText("LoanFile", "an object");
    }

    const Json &m_object;
};

// "1.0" and the like: two whole numbers of at most four digits.
std::optional<std::pair<int, int>> parseVersion(std::string_view text)
{
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    // Each part is one to four digits: no sign, no space.
    auto number = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        if (part.empty() || part.size() > 4
            || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        return value;
    };
    const auto major = number(text.substr(0, dot));
    const auto minor = number(text.substr(dot + 1));
    if (!major || !minor)
        return std::nullopt;
    return std::pair {*major, *minor};
}

// "monthly, weekly, ..." : the keywords a member may hold.
template<class Values, class Keyword> std::string keywords(const Values &values, Keyword keyword)
{
    std::string list;
    for (const auto value : values)
        list += (list.empty() ? "" : ", ") + std::string(keyword(value));
    return list;
}

std::string versionText(int major, int minor)
{
    return std::to_string(major) + "." + std::to_string(minor);
}

Json parseJson(std::string_view text)
{
    const std::size_t badByte = InvalidUtf8At(text);
    if (badByte != std::string_view::npos)
        throw Refusal {
            LoanFileProblem::Damaged,
            FillText(CoreText("LoanFile", "is damaged at %1: the text is not valid UTF-8"),
                     {lineAndColumn(text, badByte)})};
    // Each object's keys so far: a member given twice would leave open which one counts.
    std::vector<std::set<std::string>> keys;
    const Json::parser_callback_t guard = [&keys](int depth, Json::parse_event_t event,
                                                  Json &parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            if (depth >= MaxDepth)
                throw Refusal {
                    LoanFileProblem::Damaged,
                    FillText(
                        CoreText(
                            "LoanFile",
                            "nests lists or objects more than %1 deep, which no loan file does"),
                        {std::to_string(MaxDepth)})};
            if (event == Json::parse_event_t::object_start)
                keys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            keys.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!keys.back().insert(parsed.get<std::string>()).second)
                throw Refusal {
                    LoanFileProblem::Damaged,
                    FillText(CoreText("LoanFile", "holds the member %1 twice in one object"),
                             {inQuotes(parsed.get<std::string>())})};
            break;
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), guard);
    } catch (const Json::parse_error &e) {
        // e.byte counts from 1 and is the last byte read; past the end means the text stopped.
        if (e.byte > text.size()
            || std::string_view(e.what()).find("unexpected end of input") != std::string_view::npos)
            throw Refusal {
                LoanFileProblem::Damaged,
                FillText(
                    CoreText("LoanFile", "is damaged at %1: the text ends before the loan does"),
                    {lineAndColumn(text, text.size())})};
        throw Refusal {
            LoanFileProblem::Damaged,
            FillText(CoreText("LoanFile", "is damaged at %1: this is not well-formed JSON text"),
                     {lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1)})};
    } catch (const Json::out_of_range &) {
        throw Refusal {LoanFileProblem::Damaged,
                       CoreText("LoanFile", "holds a number too large to be read")};
    } catch (const Json::exception &) {
        throw Refusal {LoanFileProblem::Damaged,
                       CoreText("LoanFile", "is not well-formed JSON text")};
    }
}

// The members of `object` that are not among `known`, as the JSON text of one object in the
// file's order; empty for none.
std::string unknownMembers(const Json &object, const std::set<std::string, std::less<>> &known)
{
    Json unknown = Json::object();
    for (const auto &[key, value] : object.items())
        if (!known.contains(key))
            unknown[key] = value;
    return unknown.empty() ? std::string() : unknown.dump();
}

// Kept members back from their JSON text: only an object, and only members that are not
// `known`, which the known values were written as.
void addKeptMembers(Json &object, const std::string &kept,
                    const std::set<std::string, std::less<>> &known)
{
    if (kept.empty())
        return;
    Json unknown;
    try {
        unknown = Json::parse(kept);
    } catch (const Json::exception &) {
        throw std::invalid_argument("the kept members are not JSON text");
    }
    if (!unknown.is_object())
        throw std::invalid_argument("the kept members are not one JSON object");
    for (const auto &[key, value] : unknown.items())
        if (!known.contains(key))
            object[key] = value;
}

// The "changes" list: each change an object with its date, its kind and, for the kinds that
// take one, its amount in cents or its rate as a plain decimal. The members of a change that
// this program does not know go to `kept`.
std::vector<LoanChange> readChanges(const Json &list, std::vector<KeptChangeMembers> &kept)
{
    if (!list.is_array())
        throw Refusal {LoanFileProblem::WrongType,
                       FillText(CoreText("LoanFile", "gives %1 as something other than a list"),
                                {inQuotes(KeyChanges)})};
    std::vector<LoanChange> changes;
    for (const Json &entry : list) {
        if (!entry.is_object())
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(
                    CoreText("LoanFile",
                             "gives an entry of %1 that is not an object with a date and a kind"),
                    {inQuotes(KeyChanges)})};
        const Members members(entry);
        LoanChange change;
        const std::string &kindName = Members::text(
            KeyChangeKind,
            members.require(KeyChangeKind, CORE_TEXT_NOOP("LoanFile", "what the change does")),
            CORE_TEXT_NOOP("LoanFile", "the kind of change, such as \"lump-sum\""));
        const std::optional<LoanChangeKind> kind = LoanChangeKindFromName(kindName);
        if (!kind)
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(
                    CoreText(
                        "LoanFile",
                        "gives a change of kind %1, which is no kind of change this program knows"),
                    {inQuotes(kindName)})};
        change.Kind = *kind;
        const std::string &day = Members::text(
            KeyChangeDate,
            members.require(KeyChangeDate, CORE_TEXT_NOOP("LoanFile", "the change's date")),
            CORE_TEXT_NOOP("LoanFile", "a date such as \"2030-06-15\""));
        const std::optional<CivilDate> date = ParseIsoDate(day);
        if (!date)
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(
                    CoreText("LoanFile",
                             "gives a change dated %1, which is not a date of the form YYYY-MM-DD"),
                    {inQuotes(day)})};
        change.Date = *date;
        if (change.Kind == LoanChangeKind::LumpSum || change.Kind == LoanChangeKind::YearlyExtra)
            change.Amount = Members::integer(
                KeyChangeAmount,
                members.require(KeyChangeAmount,
                                CORE_TEXT_NOOP("LoanFile", "the change's amount in cents")),
                CORE_TEXT_NOOP("LoanFile", "cents"));
        if (change.Kind == LoanChangeKind::RateChange) {
            const std::string &entered = Members::text(
                KeyChangeRate,
                members.require(KeyChangeRate,
                                CORE_TEXT_NOOP("LoanFile", "the new annual rate in percent")),
                CORE_TEXT_NOOP("LoanFile", "the annual rate in percent, such as \"6.5\""));
            const std::optional<NanoPercent> rate = ParseNanoPercent(entered);
            if (!rate)
                throw Refusal {LoanFileProblem::WrongType,
                               FillText(CoreText("LoanFile",
                                                 "gives a new rate of %1, which is not a plain "
                                                 "decimal number such as \"6.5\""),
                                        {inQuotes(entered)})};
            change.Rate = *rate;
        }
        if (std::string unknown = unknownMembers(entry, KnownChangeKeys); !unknown.empty())
            kept.push_back({change, std::move(unknown)});
        changes.push_back(change);
    }
    return changes;
}

LoanFile readLoan(std::string_view text)
{
    const Json document = parseJson(text);
    if (!document.is_object())
        throw Refusal {LoanFileProblem::NotALoan,
                       CoreText("LoanFile", "is not a loan file: it holds no loan")};
    const Members members(document);
    const Json *format = members.find(KeyFormat);
    if (!format || !format->is_string() || format->get_ref<const std::string &>() != LoanFileFormat)
        throw Refusal {LoanFileProblem::NotALoan,
                       FillText(CoreText("LoanFile", "is not a loan file: it does not say %1: %2"),
                                {inQuotes(KeyFormat), inQuotes(LoanFileFormat)})};

    LoanFile file;
    const std::string &version = Members::text(
        KeyVersion, members.require(KeyVersion, CORE_TEXT_NOOP("LoanFile", "the file's version")),
        CORE_TEXT_NOOP("LoanFile", "the file's version, such as \"1.0\""));
    const auto parsed = parseVersion(version);
    if (!parsed || parsed->first < 1)
        throw Refusal {
            LoanFileProblem::OutOfRange,
            FillText(CoreText("LoanFile", "gives %1 as %2, which is no version of the loan file"),
                     {inQuotes(KeyVersion), inQuotes(version)})};
    if (parsed->first > LoanFileMajorVersion)
        throw Refusal {LoanFileProblem::Newer,
                       FillText(CoreText("LoanFile",
                                         "was written by a newer version of the program (loan file "
                                         "version %1; this version reads %2 to %3.x)"),
                                {version, versionText(LoanFileMajorVersion, 0),
                                 std::to_string(LoanFileMajorVersion)})};
    file.MinorVersion = parsed->second;

    if (const Json *name = members.find(KeyName))
        file.Name = Members::text(KeyName, *name, CORE_TEXT_NOOP("LoanFile", "the loan's name"));

    ScheduleInputs &loan = file.Loan;
    loan.Amount = Members::integer(
        KeyAmount,
        members.require(KeyAmount, CORE_TEXT_NOOP("LoanFile", "the loan amount in cents")),
        CORE_TEXT_NOOP("LoanFile", "amount in cents"));
    file.RateText = Members::text(
        KeyRate, members.require(KeyRate, CORE_TEXT_NOOP("LoanFile", "the annual rate in percent")),
        CORE_TEXT_NOOP("LoanFile", "the annual rate in percent, such as \"8.75\""));
    const std::optional<NanoPercent> rate = ParseNanoPercent(file.RateText);
    if (!rate)
        throw Refusal {
            LoanFileProblem::WrongType,
            FillText(
                CoreText("LoanFile",
                         "gives %1 as %2, which is not a plain decimal number such as \"8.75\""),
                {inQuotes(KeyRate), inQuotes(file.RateText)})};
    loan.Rate = *rate;
    const std::int64_t years = Members::integer(
        KeyYears, members.require(KeyYears, CORE_TEXT_NOOP("LoanFile", "the term in years")),
        CORE_TEXT_NOOP("LoanFile", "years"));
    if (years < 1 || years > 999)
        throw Refusal {
            LoanFileProblem::OutOfRange,
            FillText(CoreText("LoanFile", "gives %1 as %2: the term must be from 1 to 999 years"),
                     {inQuotes(KeyYears), std::to_string(years)})};
    loan.Years = int(years);
    loan.Payment = Members::integer(
        KeyPayment,
        members.require(KeyPayment, CORE_TEXT_NOOP("LoanFile", "the monthly payment in cents")),
        CORE_TEXT_NOOP("LoanFile", "cents"));
    if (const Json *extra = members.find(KeyExtra))
        loan.Extra = Members::integer(KeyExtra, *extra, CORE_TEXT_NOOP("LoanFile", "cents"));
    const std::string &first = Members::text(
        KeyFirstPayment,
        members.require(KeyFirstPayment, CORE_TEXT_NOOP("LoanFile", "the first payment's date")),
        CORE_TEXT_NOOP("LoanFile", "a date such as \"2027-01-01\""));
    const std::optional<CivilDate> date = ParseIsoDate(first);
    if (!date)
        throw Refusal {
            LoanFileProblem::WrongType,
            FillText(
                CoreText("LoanFile", "gives %1 as %2, which is not a date of the form YYYY-MM-DD"),
                {inQuotes(KeyFirstPayment), inQuotes(first)})};
    loan.FirstPayment = *date;
    if (const Json *plan = members.find(KeyPlan)) {
        const std::string &keyword = Members::text(
            KeyPlan, *plan, CORE_TEXT_NOOP("LoanFile", "how often the loan is paid"));
        const std::optional<PaymentFrequency> frequency = ParseFrequencyKeyword(keyword);
        if (!frequency)
            throw Refusal {LoanFileProblem::WrongType,
                           FillText(CoreText("LoanFile", "gives %1 as %2, which is not one of %3"),
                                    {inQuotes(KeyPlan), inQuotes(keyword),
                                     keywords(AllPaymentFrequencies, FrequencyKeyword)})};
        loan.Frequency = *frequency;
    }
    if (const Json *compounding = members.find(KeyCompounding)) {
        const std::string &keyword = Members::text(
            KeyCompounding, *compounding, CORE_TEXT_NOOP("LoanFile", "how the interest compounds"));
        const std::optional<InterestCompounding> kind = ParseCompoundingKeyword(keyword);
        if (!kind)
            throw Refusal {LoanFileProblem::WrongType,
                           FillText(CoreText("LoanFile", "gives %1 as %2, which is not one of %3"),
                                    {inQuotes(KeyCompounding), inQuotes(keyword),
                                     keywords(AllCompoundings, CompoundingKeyword)})};
        loan.Compounding = *kind;
    }
    if (const Json *loanDate = members.find(KeyLoanDate)) {
        const std::string &day = Members::text(
            KeyLoanDate, *loanDate, CORE_TEXT_NOOP("LoanFile", "a date such as \"2026-12-15\""));
        const std::optional<CivilDate> paidOut = ParseIsoDate(day);
        if (!paidOut)
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(CoreText("LoanFile",
                                  "gives %1 as %2, which is not a date of the form YYYY-MM-DD"),
                         {inQuotes(KeyLoanDate), inQuotes(day)})};
        loan.LoanDate = *paidOut;
    }
    if (const Json *fees = members.find(KeyFees))
        loan.Fees = Members::integer(KeyFees, *fees, CORE_TEXT_NOOP("LoanFile", "cents"));
    if (const Json *points = members.find(KeyPoints)) {
        const std::string &entered = Members::text(
            KeyPoints, *points,
            CORE_TEXT_NOOP("LoanFile", "points in percent of the loan, such as \"1.5\""));
        const std::optional<NanoPercent> value = ParseNanoPercent(entered);
        if (!value)
            throw Refusal {
                LoanFileProblem::WrongType,
                FillText(
                    CoreText("LoanFile",
                             "gives %1 as %2, which is not a plain decimal number such as \"1.5\""),
                    {inQuotes(KeyPoints), inQuotes(entered)})};
        loan.Points = *value;
    }
    loan.Changes.LowerPayment = members.flag(KeyLowerPayment);
    loan.Changes.KeepPayment = members.flag(KeyKeepPayment);
    if (const Json *changes = members.find(KeyChanges))
        loan.Changes.List = readChanges(*changes, file.ChangeUnknown);
    if (const std::optional<Refusal> problem = loanProblem(file))
        throw *problem;

    file.Unknown = unknownMembers(document, KnownKeys);
    return file;
}

} // namespace

LoanFileError::LoanFileError(LoanFileProblem problem, std::string fileName, std::string reason)
    // The file's name in the quotation marks of the user's language: „offer.ratemesh“ in German.
    : std::runtime_error(FillText(CoreText("LoanFile", "\u201C%1\u201D %2", "file name, reason"),
                                  {fileName, reason}))
    , m_problem(problem)
    , m_fileName(std::move(fileName))
    , m_reason(std::move(reason))
{ }

std::string PlainRateText(NanoPercent rate)
{
    std::string text = FormatRatePercent(rate, NumberFormat::unitedStates());
    text.pop_back(); // the percent sign
    return text;
}

LoanFile ReadLoanFile(std::string_view text, const std::string &fileName)
{
    try {
        return readLoan(text);
    } catch (const Refusal &refusal) {
        throw LoanFileError(refusal.problem, fileName, refusal.reason);
    } catch (const std::bad_alloc &) {
        throw LoanFileError(LoanFileProblem::Unreadable, fileName,
                            CoreText("LoanFile", "does not fit in memory"));
    } catch (const std::exception &e) {
        // Not expected from any input; a message rather than a crash all the same.
        throw LoanFileError(LoanFileProblem::Damaged, fileName,
                            FillText(CoreText("LoanFile", "cannot be read: %1"), {e.what()}));
    }
}

LoanFile OpenLoanFile(const std::string &path)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int error = errno;
        std::string reason = CoreText("LoanFile", "cannot be opened");
        if (error == ENOENT)
            reason = CoreText("LoanFile", "does not exist");
        else if (error != 0)
            reason = FillText(CoreText("LoanFile", "cannot be opened: %1"),
                              {std::generic_category().message(error)});
        throw LoanFileError(LoanFileProblem::Unreadable, path, reason);
    }
    // Read in pieces up to one past the limit, so that a pipe or a device reads as a file does.
    std::string text;
    char buffer[16384];
    while (text.size() <= LoanFileMaxBytes) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, std::size_t(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad() || (!in.eof() && text.size() <= LoanFileMaxBytes)) {
        const int error = errno;
        std::string reason = CoreText("LoanFile", "cannot be read");
        if (error == EISDIR)
            reason = CoreText("LoanFile", "is a folder, not a loan file");
        else if (error != 0)
            reason = FillText(CoreText("LoanFile", "cannot be read: %1"),
                              {std::generic_category().message(error)});
        throw LoanFileError(LoanFileProblem::Unreadable, path, reason);
    }
    if (text.size() > LoanFileMaxBytes)
        throw LoanFileError(LoanFileProblem::Unreadable, path,
                            FillText(CoreText("LoanFile",
                                              "is too large to be a loan file (a loan "
                                              "file is at most %1 KB)"),
                                     {std::to_string(LoanFileMaxBytes / 1024)}));
    return ReadLoanFile(text, path);
}

std::string WriteLoanFile(const LoanFile &file)
{
    if (const std::optional<Refusal> problem = loanProblem(file))
        throw std::invalid_argument(problem->reason);
    const ScheduleInputs &loan = file.Loan;
    const std::optional<NanoPercent> entered = ParseNanoPercent(file.RateText);
    Json document = Json::object();
    document[KeyFormat] = LoanFileFormat;
    document[KeyVersion]
        = versionText(LoanFileMajorVersion, std::max(file.MinorVersion, LoanFileMinorVersion));
    document[KeyName] = file.Name;
    document[KeyAmount] = loan.Amount;
    document[KeyRate] = entered && *entered == loan.Rate ? file.RateText : PlainRateText(loan.Rate);
    document[KeyYears] = loan.Years;
    document[KeyPayment] = loan.Payment;
    document[KeyExtra] = loan.Extra;
    document[KeyFirstPayment] = FormatIsoDate(loan.FirstPayment);
    document[KeyPlan] = FrequencyKeyword(loan.Frequency);
    document[KeyCompounding] = CompoundingKeyword(loan.Compounding);
    if (loan.LoanDate)
        document[KeyLoanDate] = FormatIsoDate(*loan.LoanDate);
    // Fees and changes only where the loan has them, so that a plain loan's file stays as short
    // as it was.
    if (loan.Fees != 0)
        document[KeyFees] = loan.Fees;
    if (loan.Points != 0)
        document[KeyPoints] = PlainRateText(loan.Points);
    if (loan.Changes.LowerPayment)
        document[KeyLowerPayment] = true;
    if (loan.Changes.KeepPayment)
        document[KeyKeepPayment] = true;
    if (!loan.Changes.List.empty()) {
        Json changes = Json::array();
        std::vector<bool> placed(file.ChangeUnknown.size(), false);
        for (const LoanChange &change : loan.Changes.List) {
            Json entry = Json::object();
            entry[KeyChangeDate] = FormatIsoDate(change.Date);
            entry[KeyChangeKind] = LoanChangeKindName(change.Kind);
            if (change.Kind == LoanChangeKind::LumpSum
                || change.Kind == LoanChangeKind::YearlyExtra)
                entry[KeyChangeAmount] = change.Amount;
            if (change.Kind == LoanChangeKind::RateChange)
                entry[KeyChangeRate] = PlainRateText(change.Rate);
            for (std::size_t k = 0; k < file.ChangeUnknown.size(); ++k)
                if (!placed[k] && file.ChangeUnknown[k].Change == change) {
                    addKeptMembers(entry, file.ChangeUnknown[k].Unknown, KnownChangeKeys);
                    placed[k] = true;
                    break;
                }
            changes.push_back(std::move(entry));
        }
        document[KeyChanges] = std::move(changes);
    }
    addKeptMembers(document, file.Unknown, KnownKeys);
    return document.dump(2) + "\n";
}
