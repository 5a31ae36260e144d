// SPDX-License-Identifier: MIT
// The loan file: one loan as a small, versioned JSON document that the window and the tool share.
#pragma once

#include "LoanSchedule.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The "format" member of every loan file, the extension of its name and its MIME type.
inline constexpr std::string_view LoanFileFormat = "ratemesh-loan";
inline constexpr std::string_view LoanFileExtension = ".ratemesh";
inline constexpr std::string_view LoanFileMimeType = "application/x-ratemesh-loan";
/// The version this program writes, "major.minor". A file of a later minor version is read (what
/// this program does not know of it is kept and written back); one of a later major version is
/// refused. So a member that changes the schedule when a reader ignores it (a payment plan, a
/// change during the loan, a fee) needs a new major version; a minor version adds only members
/// that an older reader may ignore and keep.
inline constexpr int LoanFileMajorVersion = 1;
inline constexpr int LoanFileMinorVersion = 0;
/// A loan file is a few hundred bytes; anything far larger is not one.
inline constexpr std::size_t LoanFileMaxBytes = 1 << 20;

/// The members of one change in a loan file that this program does not know (from a later minor
/// version), kept with the change they were read with.
struct KeptChangeMembers
{
    LoanChange Change;
    /// The JSON text of one object, the members in the file's order.
    std::string Unknown;

    friend bool operator==(const KeptChangeMembers &, const KeptChangeMembers &) = default;
};

/// One loan as its file holds it.
struct LoanFile
{
    /// The name the user gave the loan ("The bank's offer"); may be empty. No control characters.
    std::string Name;
    /// Amount, rate, term, payment, extra and first payment date, within BuildSchedule's ranges.
    ScheduleInputs Loan;
    /// The rate as the user entered it ("8.750"), a plain decimal that reads as Loan.Rate. Empty,
    /// or a text that reads as another rate, writes the rate's shortest decimal form.
    std::string RateText;
    /// The minor version of the file it was read from (this program's own for a new loan): a save
    /// writes the later of it and this program's.
    int MinorVersion = LoanFileMinorVersion;
    /// The members of the file that this program does not know, as the JSON text of one object
    /// in the file's order; a save writes them back after the known ones. Empty for none.
    std::string Unknown;
    /// The same for the changes of Loan.Changes.List, in the file's order. A save writes each
    /// one back after the known members of the first change still equal to its Change that has
    /// none yet; a change that was edited or removed since loses them.
    std::vector<KeptChangeMembers> ChangeUnknown;

    friend bool operator==(const LoanFile &, const LoanFile &) = default;
};

/// Why a loan file could not be read or written.
enum class LoanFileProblem {
    Unreadable, ///< the file cannot be opened or read (missing, no permission, too large)
    Damaged, ///< not well-formed JSON, or not valid UTF-8 (the message has its line and column)
    NotALoan, ///< well-formed, but not a loan file
    Newer, ///< a loan file of a later major version
    Missing, ///< a member the loan needs is not there
    WrongType, ///< a member of the wrong kind (a text where a number belongs, a fraction of a cent)
    OutOfRange, ///< a value beyond what a loan can have
    Unwritable, ///< the file cannot be written
};

/// The failure of reading or writing one loan file. reason() is what the file does wrong, in
/// plain words that follow the file's name ("is damaged at line 3, column 14: ...", "gives
/// “term_years” as 1000: ..."), without a final full stop; what() is the quoted name
/// followed by the reason.
class LoanFileError : public std::runtime_error
{
public:
    LoanFileError(LoanFileProblem problem, std::string fileName, std::string reason);

    LoanFileProblem problem() const { return m_problem; }
    const std::string &fileName() const { return m_fileName; }
    const std::string &reason() const { return m_reason; }

private:
    LoanFileProblem m_problem;
    std::string m_fileName;
    std::string m_reason;
};

/// The loan that `text` holds; `fileName` is only for the messages. Every failure raises
/// LoanFileError with the reason (no other exception leaves this function, whatever the bytes):
/// the line and column where the text stops being well-formed JSON in UTF-8, a format or version
/// that is not this program's, a missing member, a member of the wrong type or out of range.
/// "name", "extra_cents", "payment_plan", "compounding", "loan_date", "fees_cents",
/// "points_percent", "changes", "lower_payment" and "keep_payment" may be left out (no name, no
/// extra, monthly payments, interest with each payment, the money paid out one period before the
/// first payment, no fees or points, no changes during the loan); the other members may not.
LoanFile ReadLoanFile(std::string_view text, const std::string &fileName);

/// The loan file at `path`, read whole (at most LoanFileMaxBytes), as ReadLoanFile reads it.
LoanFile OpenLoanFile(const std::string &path);

/// The text of the loan's file: UTF-8, its members in one fixed order (format, version, name,
/// amount_cents, rate_percent, term_years, payment_cents, extra_cents, first_payment,
/// payment_plan, compounding, loan_date where the terms name one, fees_cents, points_percent,
/// lower_payment, keep_payment and the changes list where the loan has them, then the kept
/// unknown members; in each change date, kind, amount_cents or rate_percent, then its kept
/// unknown members), two spaces of indentation and a final line break, so that the same
/// loan always gives the same bytes. Raises std::invalid_argument for a loan that ReadLoanFile
/// would refuse, so that no file is written that cannot be opened again.
std::string WriteLoanFile(const LoanFile &file);

/// The rate as a plain decimal with "." and the fewest decimals that hold it ("8.75", "-0.5").
std::string PlainRateText(NanoPercent rate);
