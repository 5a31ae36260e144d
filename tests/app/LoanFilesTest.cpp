// SPDX-License-Identifier: MIT
// Loan files in the window: a save and an open give the same loan; a save onto a full disk or
// into a read-only folder fails with a message and leaves the old file whole; the messages; the
// list of recent loans.
#include "LoanFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QDir>
#include <QTemporaryDir>

namespace {

std::string bytesOf(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const QString samplePath = QStringLiteral(RATEMESH_TEST_DATA "/offer.ratemesh");

class LoanFilesOnDisk : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // Saves `file` at `target` in a child process that first calls `prepare` (to limit itself
    // or to give up root's rights); returns the message of the failure, or "saved".
    template<class Prepare>
    std::string saveInChild(const QString &target, const LoanFile &file, Prepare prepare)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            prepare();
            std::string result = "saved";
            try {
                SaveLoanFileAt(target, file);
            } catch (const LoanFileError &e) {
                result = LoanFileMessage(e).toStdString();
            }
            (void)!::write(pipeEnds[1], result.data(), result.size());
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        std::string result;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            result.append(buffer, std::size_t(n));
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return result;
    }

    // Only the old file is in the folder: no temporary file was left behind.
    QStringList folderContents() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(LoanFilesOnDisk, SavingAndOpeningGiveTheSameLoanAndBytes)
{
    const LoanFile sample = OpenLoanFileAt(samplePath);
    SaveLoanFileAt(path("copy.ratemesh"), sample);
    EXPECT_EQ(bytesOf(path("copy.ratemesh")), bytesOf(samplePath));
    EXPECT_EQ(OpenLoanFileAt(path("copy.ratemesh")), sample);
}

TEST_F(LoanFilesOnDisk, ASaveOntoAFullDiskKeepsTheOldFile)
{
    const QString target = path("offer.ratemesh");
    ASSERT_TRUE(QFile::copy(samplePath, target));
    LoanFile changed = OpenLoanFileAt(target);
    changed.Name = std::string(400, 'x'); // longer than the room left
    const std::string message = saveInChild(target, changed, [] {
        // The disk is full once a file reaches 100 bytes; the write fails instead of the signal.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(message.rfind(
                  "The loan could not be saved: \u201Coffer.ratemesh\u201D cannot be saved: ", 0),
              0u)
        << message;
    EXPECT_EQ(bytesOf(target), bytesOf(samplePath));
    EXPECT_EQ(folderContents(), QStringList {QStringLiteral("offer.ratemesh")});
}

TEST_F(LoanFilesOnDisk, ASaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    const QString target = path("offer.ratemesh");
    ASSERT_TRUE(QFile::copy(samplePath, target));
    LoanFile changed = OpenLoanFileAt(target);
    changed.Loan.Amount = 1;
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0555), 0);
    const std::string message = saveInChild(target, changed, [] {
        // Root writes into any folder: the save runs as a user without that right.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(1);
    });
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    EXPECT_EQ(message.rfind(
                  "The loan could not be saved: \u201Coffer.ratemesh\u201D cannot be saved: ", 0),
              0u)
        << message;
    EXPECT_EQ(bytesOf(target), bytesOf(samplePath));
    EXPECT_EQ(folderContents(), QStringList {QStringLiteral("offer.ratemesh")});
}

TEST(LoanFileMessages, NameTheFileAndTheReasonInOneSentence)
{
    EXPECT_EQ(LoanFileMessage(LoanFileError(LoanFileProblem::Damaged, "/home/u/offer.ratemesh",
                                            "is damaged at line 3, column 14: this is not "
                                            "well-formed JSON text")),
              QStringLiteral("The loan could not be opened: \u201Coffer.ratemesh\u201D is damaged "
                             "at line 3, column 14: this is not well-formed JSON text."));
    EXPECT_EQ(LoanFileMessage(LoanFileError(LoanFileProblem::Newer, "b.ratemesh",
                                            "was written by a newer version of the program")),
              QStringLiteral("The loan \u201C"
                             "b.ratemesh\u201D was written by a newer version of "
                             "the program. Open it with that version."));
    try {
        OpenLoanFileAt(QStringLiteral("/nowhere/at all.ratemesh"));
        FAIL() << "opened";
    } catch (const LoanFileError &e) {
        EXPECT_EQ(LoanFileMessage(e),
                  QStringLiteral("The loan could not be opened: \u201C"
                                 "at all.ratemesh\u201D does not exist."));
    }
}

TEST(RecentLoans, NewestFirstEachOnceAtMostEight)
{
    RecentLoans recent({QStringLiteral("b"), QString(), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(recent.paths(), (QStringList {QStringLiteral("b"), QStringLiteral("a")}));
    recent.add(QStringLiteral("a"));
    EXPECT_EQ(recent.paths(), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    for (int i = 0; i < 10; ++i)
        recent.add(QString::number(i));
    EXPECT_EQ(recent.paths().size(), RecentLoans::Capacity);
    EXPECT_EQ(recent.paths().front(), QStringLiteral("9"));
    EXPECT_EQ(recent.paths().back(), QStringLiteral("2"));
    recent.remove(QStringLiteral("5"));
    EXPECT_FALSE(recent.paths().contains(QStringLiteral("5")));
}

} // namespace
