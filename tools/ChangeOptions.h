// SPDX-License-Identifier: MIT
// The tool's options for changes during the loan: lump sums, the extra's range, yearly
// extras, rate changes, payment holidays, interest-only payments and "pay off by".
#pragma once

#include "LoanChanges.h"
#include "NumberFormat.h"
#include "ScheduleDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UsageError;

/// Collects the change options as the command line gives them, then checks them together.
class ChangeOptions
{
public:
    /// Whether `name` is one of the change options, and whether it takes a value.
    static bool isChangeOption(std::string_view name);
    static bool takesValue(std::string_view name);

    /// Reads one change option with its value (empty for the flags). Raises UsageError
    /// for a value that cannot be read or an option that cannot repeat given again.
    void take(std::string_view name, std::string_view value);

    /// The changes of a loan file (`fileName` names them in warnings), which the options add
    /// to: its lump sums, rate changes and payment holidays stay beside the options' own; its
    /// extra range, yearly extras and interest-only date give way to the options' own; its
    /// choices (--recast, --keep-payment) hold, and an option can only add one. Raises
    /// UsageError for a --skip on a date where the file has a payment holiday already.
    void setBase(const LoanChanges &base, const std::string &fileName);

    /// The changes, once every option is read (after the file's, where there is one); the
    /// yearly extra starts in the year of `firstPayment`. Raises UsageError where the options disagree (--yearly without
    /// --yearly-month, an empty extra range).
    LoanChanges changes(const CivilDate &firstPayment) const;

    /// The option and value that gave each change of changes().List, in its order, for
    /// warnings ("--skip 2060-01-01").
    std::vector<std::string> origins() const;

    std::optional<CivilDate> payoffBy() const { return m_payoffBy; }
    bool withRate() const { return m_withRate; }

private:
    LoanChanges m_changes;
    std::vector<std::string> m_origins;
    LoanChanges m_base; // a loan file's changes, as far as the options leave them
    std::vector<std::string> m_baseOrigins;
    std::vector<std::string> m_given; // the options that cannot repeat, once given
    std::optional<Cents> m_yearly;
    std::string m_yearlyOrigin;
    std::optional<int> m_yearlyMonth;
    std::optional<CivilDate> m_extraFrom;
    std::optional<CivilDate> m_extraUntil;
    std::optional<CivilDate> m_payoffBy;
    bool m_withRate = false;
};

/// A schedule laid out with the change options.
struct ChangedSchedule
{
    /// The loan as laid out: with --payoff-by its extra is the one found; with --with-rate its
    /// table has the Rate column (and only then, so that the files' columns stay as they are).
    ScheduleDocument Document;
    /// With --payoff-by: the line that names the extra ("Extra needed to pay off by
    /// 2045-12-31: $114.41 each payment").
    std::optional<std::string> PayoffLine;
    /// Changes that touch no payment (see ChangeWarnings).
    std::vector<std::string> Warnings;
};

/// Lays out `inputs` with the changes of `options`; with --payoff-by, with the smallest extra
/// that pays the loan off by that date. Raises UsageError where the options disagree or the
/// date cannot be reached (naming the earliest date that can), and what
/// ScheduleDocument::build raises.
ChangedSchedule LayOutWithChanges(const ScheduleInputs &inputs, const ChangeOptions &options,
                                  const NumberFormat &format, const DateFormat &dates,
                                  ScheduleYearGrouping grouping = ScheduleYearGrouping::LoanYears);

/// A warning on standard error for each change that touches no payment of `schedule` (laid out
/// with `options`' changes): "--skip 2060-01-01 is dated after the loan's last payment, on
/// 2056-12-01; it changes nothing".
std::vector<std::string> ChangeWarnings(const ChangeOptions &options, const Schedule &schedule);
