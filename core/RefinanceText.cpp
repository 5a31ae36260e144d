// SPDX-License-Identifier: MIT
// The texts of refinancing.
#include "RefinanceText.h"

#include "CoreText.h"
#include "ScheduleText.h"

std::vector<RefinanceSummaryItem> RefinanceSummary(const Refinancing &r, const NumberFormat &format,
                                                   const DateFormat &dates)
{
    auto money = [&](Cents c) {
        return RefinanceSummaryItem {{}, {}, ScheduleMoneyText(c, format), SchedulePlainMoneyText(c)};
    };
    auto item = [](const char *name, std::string caption, RefinanceSummaryItem value) {
        value.Name = name;
        value.Caption = std::move(caption);
        return value;
    };
    const bool monthly = r.NewLoan.Frequency == PaymentFrequency::Monthly;
    RefinanceSummaryItem breakEven {{}, {}, CoreText("RefinanceText", "never", "break-even"), ""};
    if (r.BreakEvenMonth) {
        const std::string count = ScheduleCountText(*r.BreakEvenMonth, format);
        const std::string when = r.BreakEvenDate ? FormatDate(*r.BreakEvenDate, dates) : "";
        breakEven.Value = monthly ? FillText(CoreText("RefinanceText", "month %1 (%2)"), {count, when})
                                  : FillText(CoreText("RefinanceText", "payment %1 (%2)"), {count, when});
        breakEven.Plain = std::to_string(*r.BreakEvenMonth);
    }
    return {
        item("Balance", CoreText("RefinanceText", "Balance then"), money(r.Balance)),
        item("PaymentsMade", CoreText("RefinanceText", "Payments made"),
             {{}, {}, ScheduleCountText(r.PaymentsMade, format), std::to_string(r.PaymentsMade)}),
        item("OldPayment", CoreText("RefinanceText", "Current payment"), money(r.OldPayment)),
        item("NewPayment", CoreText("RefinanceText", "New payment"), money(r.NewPayment)),
        item("Saving",
             monthly ? CoreText("RefinanceText", "Monthly saving")
                     : CoreText("RefinanceText", "Saving each payment"),
             money(r.MonthlySaving)),
        item("BreakEven", CoreText("RefinanceText", "Break-even"), breakEven),
        item("Lifetime", CoreText("RefinanceText", "Lifetime saving"), money(r.LifetimeSaving)),
    };
}

std::string RefinanceRefusedMessage(const std::string &reason)
{
    return FillText(CoreText("RefinanceText", "This loan cannot be refinanced on these terms: %1."),
                    {reason});
}

std::string RefinanceOverflowMessage()
{
    return RefinanceRefusedMessage(
        CoreText("RefinanceText", "the amounts are too large to hold to the cent"));
}
