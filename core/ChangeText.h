// SPDX-License-Identifier: MIT
// The words of changes during a loan, for every view that shows them: the window's list,
// the schedule's notes, the printed summary, Copy, the CSV file and the tool.
#pragma once

#include "LoanChanges.h"
#include "NumberFormat.h"

#include <string>
#include <vector>

/// "Lump sum", "Yearly extra", "Rate change", "Payment holiday", "Interest only until",
/// "Extra from", "Extra until".
std::string ChangeKindText(LoanChangeKind kind);

/// What the change pays or sets: "$10,000.00" (a lump sum), "$1,000.00 each April" (a yearly
/// extra), "7.25%" (a rate change); empty for the kinds that only have a date.
std::string ChangeValueText(const LoanChange &change, const NumberFormat &format);

/// Where a text of changes stands.
enum class ChangeTextPlace {
    Alone, ///< a cell or a line of its own: "Payment 43"
    InSentence, ///< within a sentence, after other words: "payment 43"
};

/// Where the change took effect: "Payment 43", "Before the first payment: changes nothing",
/// "After the last payment: changes nothing".
std::string ChangeEffectText(const ChangeEffect &effect,
                             ChangeTextPlace place = ChangeTextPlace::Alone);

/// The note of one payment of the schedule from its ChangeMark bits: "Lump sum; payment
/// recomputed", "Payment holiday"; empty where nothing changed.
std::string ScheduleRowNote(unsigned marks);

/// One change as every view lists it: by date, with its kind, value and effect in words.
struct ChangeLine
{
    CivilDate Date;
    std::string Kind;
    std::string Value;
    std::string Effect;
    std::size_t Index = 0; ///< the change's place in LoanChanges::List
};

/// The changes sorted by date (those of one date in the list's order). `effects` is the
/// schedule's ChangeEffects for this list, or empty where the loan was not laid out.
std::vector<ChangeLine> ChangeLines(const LoanChanges &changes,
                                    const std::vector<ChangeEffect> &effects,
                                    const NumberFormat &format);

/// The two choices in words, for a summary, where they are set: "After each lump sum the
/// payment is lowered; the loan ends on its date", "At a rate change the payment stays; the
/// end date moves".
std::vector<std::string> ChangeChoicesText(const LoanChanges &changes);
