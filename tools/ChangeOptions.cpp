// SPDX-License-Identifier: MIT
// The tool's options for changes during the loan.
#include "ChangeOptions.h"

#include "CoreText.h"

#include "PayoffBy.h"
#include "ScheduleText.h"
#include "ToolMessages.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The options that may be given more than once: the flags, and the dated changes that add up.
constexpr std::array<std::string_view, 6> repeatable {"--recast", "--keep-payment", "--with-rate",
                                                      "--lump",   "--rate-change",  "--skip"};
constexpr std::array<std::string_view, 12> allOptions {
    "--lump",         "--recast",      "--extra-from",   "--extra-until", "--yearly",
    "--yearly-month", "--rate-change", "--keep-payment", "--skip",        "--interest-only-until",
    "--payoff-by",    "--with-rate"};

CivilDate readDate(std::string_view option, std::string_view text)
{
    const std::optional<CivilDate> date = ParseIsoDate(text);
    if (!date)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a date of the form YYYY-MM-DD"),
                                   {std::string(option), std::string(text)})};
    return *date;
}

Cents readAmount(std::string_view option, std::string_view text)
{
    const std::optional<Cents> amount = ParseCents(text);
    if (!amount || *amount <= 0)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a plain decimal amount above 0"),
                                   {std::string(option), std::string(text)})};
    return *amount;
}

// "YYYY-MM-DD:VALUE", split at the colon.
std::pair<CivilDate, std::string_view> readDated(std::string_view option, std::string_view text,
                                                 const char *what)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not of the form YYYY-MM-DD:%3"),
                                   {std::string(option), std::string(text), what})};
    return {readDate(option, text.substr(0, colon)), text.substr(colon + 1)};
}

} // namespace

bool ChangeOptions::isChangeOption(std::string_view name)
{
    return std::find(allOptions.begin(), allOptions.end(), name) != allOptions.end();
}

bool ChangeOptions::takesValue(std::string_view name)
{
    return isChangeOption(name) && name != "--recast" && name != "--keep-payment"
        && name != "--with-rate";
}

void ChangeOptions::take(std::string_view name, std::string_view value)
{
    if (std::find(repeatable.begin(), repeatable.end(), name) == repeatable.end()) {
        if (std::find(m_given.begin(), m_given.end(), name) != m_given.end())
            throw UsageError {
                FillText(CoreText("Tool", "%1 can be given only once"), {std::string(name)})};
        m_given.emplace_back(name);
    }
    const std::string origin = std::string(name) + " " + std::string(value);
    auto add = [&](const LoanChange &change) {
        m_changes.List.push_back(change);
        m_origins.push_back(origin);
    };
    if (name == "--lump") {
        const auto [date, amount] = readDated(name, value, "AMOUNT");
        add({LoanChangeKind::LumpSum, date, readAmount(name, amount), 0});
    } else if (name == "--rate-change") {
        const auto [date, rateText] = readDated(name, value, "RATE");
        const std::optional<NanoPercent> rate = ParseNanoPercent(rateText);
        if (!rate || *rate <= LowestScheduleRate)
            throw UsageError {
                FillText(CoreText("Tool", "%1: '%2' is not a plain decimal percentage above -1200"),
                         {std::string(name), std::string(rateText)})};
        add({LoanChangeKind::RateChange, date, 0, *rate});
    } else if (name == "--skip") {
        // Two holidays on one date skip the same payment: the second would change nothing.
        const CivilDate date = readDate(name, value);
        for (const LoanChange &change : m_changes.List)
            if (change.Kind == LoanChangeKind::PaymentHoliday && change.Date == date)
                throw UsageError {FillText(
                    CoreText("Tool", "--skip %1 is given twice: each date skips one payment, the "
                                     "first dated on or after it, so give each date once"),
                    {FormatIsoDate(date)})};
        add({LoanChangeKind::PaymentHoliday, date, 0, 0});
    } else if (name == "--interest-only-until") {
        add({LoanChangeKind::InterestOnlyUntil, readDate(name, value), 0, 0});
    } else if (name == "--extra-from") {
        m_extraFrom = readDate(name, value);
        add({LoanChangeKind::ExtraFrom, *m_extraFrom, 0, 0});
    } else if (name == "--extra-until") {
        m_extraUntil = readDate(name, value);
        add({LoanChangeKind::ExtraUntil, *m_extraUntil, 0, 0});
    } else if (name == "--yearly") {
        m_yearly = readAmount(name, value);
        m_yearlyOrigin = origin;
    } else if (name == "--yearly-month") {
        int month = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), month);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || month < 1
            || month > 12)
            throw UsageError {FillText(CoreText("Tool", "%1: '%2' is not a month from 1 to 12"),
                                       {std::string(name), std::string(value)})};
        m_yearlyMonth = month;
    } else if (name == "--payoff-by") {
        m_payoffBy = readDate(name, value);
    } else if (name == "--recast") {
        m_changes.LowerPayment = true;
    } else if (name == "--keep-payment") {
        m_changes.KeepPayment = true;
    } else if (name == "--with-rate") {
        m_withRate = true;
    }
}

void ChangeOptions::setBase(const LoanChanges &base, const std::string &fileName)
{
    const bool interestOnlyGiven
        = std::find(m_given.begin(), m_given.end(), "--interest-only-until") != m_given.end();
    m_base = LoanChanges {};
    m_base.LowerPayment = base.LowerPayment;
    m_base.KeepPayment = base.KeepPayment;
    m_baseOrigins.clear();
    for (const LoanChange &change : base.List) {
        const bool replaced = (change.Kind == LoanChangeKind::ExtraFrom && m_extraFrom)
            || (change.Kind == LoanChangeKind::ExtraUntil && m_extraUntil)
            || (change.Kind == LoanChangeKind::YearlyExtra && m_yearly)
            || (change.Kind == LoanChangeKind::InterestOnlyUntil && interestOnlyGiven);
        if (replaced)
            continue;
        if (change.Kind == LoanChangeKind::PaymentHoliday)
            for (const LoanChange &own : m_changes.List)
                if (own.Kind == LoanChangeKind::PaymentHoliday && own.Date == change.Date)
                    throw UsageError {FillText(
                        CoreText("Tool",
                                 "--skip %1: \u201C%2\u201D has a payment holiday on that date already"),
                        {FormatIsoDate(change.Date), fileName})};
        m_base.List.push_back(change);
        m_baseOrigins.push_back(FillText(CoreText("Tool", "the %1 of %2 in \u201C%3\u201D"),
                                         {std::string(LoanChangeKindName(change.Kind)),
                                          FormatIsoDate(change.Date), fileName}));
    }
}

LoanChanges ChangeOptions::changes(const CivilDate &firstPayment) const
{
    if (m_yearly.has_value() != m_yearlyMonth.has_value())
        throw UsageError {
            FillText(CoreText("Tool", "%1 and %2 go together"), {"--yearly", "--yearly-month"})};
    if (m_extraFrom && m_extraUntil && *m_extraUntil < *m_extraFrom)
        throw UsageError {FillText(CoreText("Tool", "--extra-until %1 is before --extra-from %2"),
                                   {FormatIsoDate(*m_extraUntil), FormatIsoDate(*m_extraFrom)})};
    LoanChanges changes = m_base;
    changes.List.insert(changes.List.end(), m_changes.List.begin(), m_changes.List.end());
    changes.LowerPayment = m_base.LowerPayment || m_changes.LowerPayment;
    changes.KeepPayment = m_base.KeepPayment || m_changes.KeepPayment;
    if (m_yearly) {
        // Every year of the loan: from the first of that month in the first payment's year.
        changes.List.push_back({LoanChangeKind::YearlyExtra,
                                CivilDate {firstPayment.Year, *m_yearlyMonth, 1}, *m_yearly, 0});
    }
    return changes;
}

std::vector<std::string> ChangeOptions::origins() const
{
    std::vector<std::string> origins = m_baseOrigins;
    origins.insert(origins.end(), m_origins.begin(), m_origins.end());
    if (m_yearly)
        origins.push_back(m_yearlyOrigin);
    return origins;
}

std::vector<std::string> ChangeWarnings(const ChangeOptions &options, const Schedule &schedule)
{
    std::vector<std::string> warnings;
    const std::vector<std::string> origins = options.origins();
    for (std::size_t i = 0; i < origins.size() && i < schedule.ChangeEffects.size(); ++i) {
        switch (schedule.ChangeEffects[i].State) {
        case ChangeEffect::Status::Applies:
            break;
        case ChangeEffect::Status::AfterPayoff:
            warnings.push_back(FillText(CoreText("Tool", "%1 is dated after the loan's last "
                                                         "payment, on %2; it changes nothing"),
                                        {origins[i], FormatIsoDate(schedule.Totals.Payoff)}));
            break;
        case ChangeEffect::Status::BeforeFirstPayment:
            warnings.push_back(FillText(CoreText("Tool", "%1 is dated before the loan's first "
                                                         "payment, on %2; it changes nothing"),
                                        {origins[i], FormatIsoDate(schedule.Months.front().Date)}));
            break;
        }
    }
    return warnings;
}

ChangedSchedule LayOutWithChanges(const ScheduleInputs &inputs, const ChangeOptions &options,
                                  const NumberFormat &format, const DateFormat &dates,
                                  ScheduleYearGrouping grouping)
{
    ScheduleInputs in = inputs;
    in.Changes = options.changes(in.FirstPayment);
    ChangedSchedule laidOut;
    if (const std::optional<CivilDate> by = options.payoffBy()) {
        const PayoffExtra found = FindPayoffExtra(in, *by);
        if (!found.Reachable)
            throw UsageError {FillText(CoreText("Tool", "--payoff-by: no extra pays the loan off "
                                                        "by %1; the earliest date it can be paid "
                                                        "off is %2"),
                                       {FormatIsoDate(*by), FormatIsoDate(found.Payoff)})};
        in.Extra = found.Extra;
        laidOut.PayoffLine
            = FillText(CoreText("Tool", "Extra needed to pay off by %1: %2 each payment"),
                       {FormatIsoDate(*by), ScheduleMoneyText(found.Extra, format)});
    }
    laidOut.Document = ScheduleDocument::build(in, format, dates, grouping);
    laidOut.Document.RateColumn = options.withRate();
    laidOut.Warnings = ChangeWarnings(options, laidOut.Document.Result);
    return laidOut;
}
