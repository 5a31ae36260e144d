// SPDX-License-Identifier: MIT
// The texts of refinancing.
#include "RefinanceText.h"

#include "ScheduleText.h"

std::vector<RefinanceSummaryItem> RefinanceSummary(const Refinancing &r, const NumberFormat &format,
                                                   const DateFormat &dates)
{
    auto money = [&](Cents c) {
        return RefinanceSummaryItem {{}, {}, ScheduleMoneyText(c, format), SchedulePlainMoneyText(c)};
    };
    auto item = [](const char *name, const char *caption, RefinanceSummaryItem value) {
        value.Name = name;
        value.Caption = caption;
        return value;
    };
    const bool monthly = r.NewLoan.Frequency == PaymentFrequency::Monthly;
    RefinanceSummaryItem breakEven {{}, {}, "never", ""};
    if (r.BreakEvenMonth) {
        const std::string when = r.BreakEvenDate ? " (" + FormatDate(*r.BreakEvenDate, dates) + ")"
                                                 : std::string();
        breakEven.Value = (monthly ? "month " : "payment ")
            + ScheduleCountText(*r.BreakEvenMonth, format) + when;
        breakEven.Plain = std::to_string(*r.BreakEvenMonth);
    }
    return {
        item("Balance", "Balance then", money(r.Balance)),
        item("PaymentsMade", "Payments made",
             {{}, {}, ScheduleCountText(r.PaymentsMade, format), std::to_string(r.PaymentsMade)}),
        item("OldPayment", "Current payment", money(r.OldPayment)),
        item("NewPayment", "New payment", money(r.NewPayment)),
        item("Saving", monthly ? "Monthly saving" : "Saving each payment", money(r.MonthlySaving)),
        item("BreakEven", "Break-even", breakEven),
        item("Lifetime", "Lifetime saving", money(r.LifetimeSaving)),
    };
}

std::string RefinanceRefusedMessage(const std::string &reason)
{
    return "This loan cannot be refinanced on these terms: " + reason + ".";
}
