// SPDX-License-Identifier: MIT
// ratemesh-table's loan files: --open, --save and --compare.
#include "LoanFileCommands.h"

#include "CoreText.h"
#include "Errors.h"
#include "LoanComparison.h"
#include "ScheduleOutput.h"
#include "ScheduleText.h"
#include "ToolMessages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

int loanFileExitStatus(const LoanFileError &error)
{
    return error.problem() == LoanFileProblem::Newer ? ExitNewerFile : ExitFailure;
}

Options withLoanFile(const Options &options, const LoanFile &file, const std::string &fileName)
{
    Options o = options;
    const ScheduleInputs &loan = file.Loan;
    auto unless = [&o](const char *option) { return !o.given.contains(option); };
    if (unless("--loan"))
        o.loanText = FormatPlainCents(loan.Amount);
    if (unless("--rate"))
        o.rateText = file.RateText.empty() ? PlainRateText(loan.Rate) : file.RateText;
    if (unless("--years"))
        o.yearsText = std::to_string(loan.Years);
    if (unless("--payment"))
        o.paymentText = FormatPlainCents(loan.Payment);
    if (unless("--extra") && unless("--payoff-by"))
        o.extraText = FormatPlainCents(loan.Extra);
    if (unless("--first-payment"))
        o.firstPaymentText = FormatIsoDate(loan.FirstPayment);
    if (unless("--frequency"))
        o.frequency = loan.Frequency;
    if (unless("--compounding"))
        o.compounding = loan.Compounding;
    if (unless("--loan-date") && loan.LoanDate)
        o.loanDateText = FormatIsoDate(*loan.LoanDate);
    if (unless("--fees") && loan.Fees != 0)
        o.feesText = FormatPlainCents(loan.Fees);
    if (unless("--points") && loan.Points != 0)
        o.pointsText = PlainRateText(loan.Points);
    o.changes.setBase(loan.Changes, fileName);
    return o;
}

LoanFile loanFileOf(const Options &options, const ScheduleDocument &document,
                    const std::optional<LoanFile> &opened)
{
    // What the opened file keeps (its name, version and unknown members), the loan replaced.
    LoanFile file = opened.value_or(LoanFile {});
    if (options.nameText)
        file.Name = *options.nameText;
    file.Loan = document.Inputs;
    file.RateText = options.rateText;
    return file;
}

namespace {

[[noreturn]] void refuse(const std::string &path, const std::string &reason)
{
    throw LoanFileError(LoanFileProblem::Unwritable, path, reason);
}

[[noreturn]] void cannotSave(const std::string &path, int error)
{
    refuse(path, FillText(CoreText("Tool", "cannot be saved: %1"),
                          {std::generic_category().message(error)}));
}

// Writes all of `text` to `fd`; the error number of the failure, or 0.
int writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += std::size_t(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Puts `temp` in the place of `path`, which must not be there yet.
int renameNoReplace(const std::string &temp, const std::string &path)
{
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without it: a link fails as well where the name is taken.
    if (::link(temp.c_str(), path.c_str()) != 0)
        return errno;
    ::unlink(temp.c_str());
    return 0;
}

} // namespace

void saveTextSafely(const std::string &path, const std::string &text, bool replace)
{
    struct stat old {};
    bool exists = false;
    if (::lstat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            refuse(path, CoreText("Tool", "is a folder, not a loan file"));
        if (S_ISLNK(old.st_mode))
            refuse(path,
                   CoreText("Tool", "is a symbolic link, not a regular file; it is left as it is"));
        if (!S_ISREG(old.st_mode))
            refuse(path, CoreText("Tool", "is not a regular file; it is left as it is"));
        if (!replace)
            refuse(path, CoreText("Tool", "already exists; give --force to replace it"));
        exists = true;
    } else if (errno != ENOENT) {
        cannotSave(path, errno);
    }

    // The new file goes beside the old one, so that the rename stays within one file system.
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    // Named after the file where the name leaves room for the mark and the random letters.
    const std::string name = target.filename().string();
    std::string temp
        = (folder / ("." + (name.size() <= 200 ? name : std::string("ratemesh-save")) + ".XXXXXX"))
              .string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        cannotSave(path, errno);
    mode_t mode = exists ? old.st_mode & 07777 : 0;
    if (!exists) {
        mode = ::umask(0);
        ::umask(mode);
        mode = 0666 & ~mode;
    }
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, text);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0) {
        if (exists) {
            if (::rename(temp.c_str(), path.c_str()) != 0)
                error = errno;
        } else {
            error = renameNoReplace(temp, path);
        }
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        if (error == EEXIST)
            refuse(path, CoreText("Tool", "already exists; give --force to replace it"));
        cannotSave(path, error);
    }
    // The rename itself on the disk too, where the folder can be flushed.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

int saveLoan(const Options &options, const ScheduleDocument &document,
             const std::optional<LoanFile> &opened)
{
    // WriteLoanFile refuses (std::invalid_argument) only a loan that the schedule would not have
    // laid out; the caller tells that as bad usage.
    const std::string text = WriteLoanFile(loanFileOf(options, document, opened));
    try {
        saveTextSafely(*options.savePath, text, options.force);
    } catch (const LoanFileError &e) {
        complain(e.what());
        return loanFileExitStatus(e);
    }
    return ExitComplete;
}

std::string CompareTextReport(const std::vector<std::vector<std::string>> &table)
{
    // The captions flush left, the loans' figures flush right.
    std::vector<bool> left(table.empty() ? 0 : table.front().size(), false);
    if (!left.empty())
        left.front() = true;
    return alignedTable(table, left);
}

int runCompare(const Options &options, const NumberFormat &format)
{
    std::vector<ComparedLoan> loans;
    for (const std::string &path : options.comparePaths) {
        try {
            const LoanFile file = OpenLoanFile(path);
            loans.push_back({file.Name.empty() ? std::filesystem::path(path).stem().string()
                                               : file.Name,
                             file.Loan});
        } catch (const LoanFileError &e) {
            complain(e.what());
            return loanFileExitStatus(e);
        }
    }
    std::string out;
    try {
        if (options.output == OutputFormat::Text) {
            out = CompareTextReport(ComparisonTable(loans, &format));
        } else {
            const char separator = options.output == OutputFormat::Tsv ? '\t' : ',';
            const char *lineEnd = options.output == OutputFormat::Tsv ? "\n" : "\r\n";
            for (const auto &row : ComparisonTable(loans, nullptr)) {
                for (std::size_t c = 0; c < row.size(); ++c) {
                    if (c > 0)
                        out += separator;
                    out += DelimitedField(row[c], separator);
                }
                out += lineEnd;
            }
        }
    } catch (const EOverflow &) {
        complain(ScheduleOverflowMessage());
        return ExitMathError;
    } catch (const EMathError &e) {
        complain(std::string(mathErrorKind(e)) + ": " + e.what());
        return ExitMathError;
    } catch (const std::invalid_argument &e) {
        // Not expected of a loan that its file gave: the reader checks what the schedule takes.
        complain(e.what());
        return ExitFailure;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return finishOutput(ExitComplete);
}
