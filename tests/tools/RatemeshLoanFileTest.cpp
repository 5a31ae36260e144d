// SPDX-License-Identifier: MIT
// ratemesh-table with loan files: --save and --open give back the same schedule and the same
// bytes, the sample file reads as in the window, bad files are named with their reason and
// status, a save that fails (a full disk, a read-only folder, a file that is there) leaves the
// old file as it was, and --compare prints the Compare window's table in the three formats.
#include "ToolRun.h"

#include "FullDisk.h"
#include "LoanComparison.h"
#include "LoanFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tooltest;
namespace fs = std::filesystem;

const std::string samplePath = std::string(RATEMESH_TEST_DATA) + "/offer.ratemesh";
const std::string Open = "\u201C";
const std::string Close = "\u201D";

void writeBytes(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Every name in `folder`, hidden ones too: a failed save leaves no temporary file behind.
std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LoanFileTool : public testing::Test
{
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/ratemesh-loan-files-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        m_dir = dir;
    }
    void TearDown() override
    {
        fs::permissions(m_dir, fs::perms::owner_all);
        fs::remove_all(m_dir);
    }
    std::string path(const std::string &name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

// ---- the round trip

struct RoundTrip
{
    const char *title;
    std::vector<std::string> options; // after --schedule
    std::string name; // the saved loan's name
};

void PrintTo(const RoundTrip &c, std::ostream *os)
{
    *os << c.title;
}

class LoanFileRoundTrip : public LoanFileTool, public testing::WithParamInterface<RoundTrip>
{
};

// Every field the options give goes into the file and comes back: the schedule of the opened
// file prints exactly as the schedule of the options, in text (title, table, summary, the
// disclosure and the changes) and in tsv with the disclosure's lines; and the file saved from
// the opened file, and the options saved again, are the same bytes.
TEST_P(LoanFileRoundTrip, TheOpenedFileGivesTheSameScheduleAndBytes)
{
    const std::vector<std::string> options = with({"--schedule"}, GetParam().options);
    const std::vector<std::string> naming {"--name", GetParam().name};
    const ToolRun saved = runTool(with(with(options, naming), {"--save", path("loan.ratemesh")}));
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(OpenLoanFile(path("loan.ratemesh")).Name, GetParam().name);
    EXPECT_EQ(saved.out, ""); // saving prints no schedule
    const std::string bytes = slurp(path("loan.ratemesh"));
    ASSERT_FALSE(bytes.empty());

    for (const std::vector<std::string> &output :
         {std::vector<std::string> {}, {"--format", "tsv", "--disclosure"}, {"--by-year"}}) {
        const ToolRun direct = runTool(with(options, output));
        ASSERT_EQ(direct.status, 0) << direct.err;
        const ToolRun opened
            = runTool(with({"--schedule", "--open", path("loan.ratemesh")}, output));
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.out, direct.out);
        EXPECT_EQ(opened.err, direct.err);
    }

    const ToolRun again
        = runTool(with(with(options, naming), {"--save", path("again.ratemesh")}));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(slurp(path("again.ratemesh")), bytes);
    const ToolRun resaved = runTool(
        {"--schedule", "--open", path("loan.ratemesh"), "--save", path("resaved.ratemesh")});
    ASSERT_EQ(resaved.status, 0) << resaved.err;
    EXPECT_EQ(slurp(path("resaved.ratemesh")), bytes);
}

const RoundTrip roundTrips[] = {
    {"EveryField",
     {"--loan", "250000.55", "--rate", "6.125", "--years", "25", "--payment", "1650",
      "--extra", "50", "--first-payment", "2027-03-31", "--loan-date", "2027-02-15",
      "--compounding", "daily-365", "--fees", "1200", "--points", "0.5", "--lump",
      "2029-06-15:5000", "--rate-change",
      "2031-01-15:5.5", "--skip", "2030-03-01", "--skip", "2033-07-01",
      "--interest-only-until", "2027-12-31", "--extra-from", "2028-01-01", "--extra-until",
      "2040-12-31", "--yearly", "1000", "--yearly-month", "4", "--recast", "--keep-payment"},
     "Broker, 25 years \u2013 fixed"},
    // Without --payment: the payment the grid shows, saved to the cent.
    {"BiweeklySemiAnnualDefaultPayment",
     {"--loan", "80000", "--rate", "4.9", "--years", "15", "--first-payment", "2027-01-15",
      "--frequency", "biweekly", "--compounding", "semi-annual"},
     ""},
    {"AcceleratedWeeklyWithAnExtra",
     {"--loan", "100000", "--rate", "8.750", "--years", "30", "--first-payment", "2027-01-01",
      "--frequency", "accelerated-weekly", "--extra", "10"},
     "Weekly, \"quoted\""},
    {"NegativeRateAndAHoliday",
     {"--loan", "5000", "--rate", "-0.75", "--years", "2", "--payment", "200",
      "--first-payment", "2028-02-29", "--skip", "2028-06-01"},
     "Ny l\u00E5n"},
};
INSTANTIATE_TEST_SUITE_P(Loans, LoanFileRoundTrip, testing::ValuesIn(roundTrips),
                         [](const auto &c) { return std::string(c.param.title); });

// The window's test reads 185 payments, the last on 2042-05-01, and 82,424.73 of interest from
// the sample; the tool reads the same, as it does from the same loan given by its options.
TEST_F(LoanFileTool, TheSampleFileGivesTheWindowsSchedule)
{
    const ToolRun opened = runTool({"--schedule", "--open", samplePath, "--format", "tsv"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    const std::vector<std::string> lines = split(opened.out, '\n');
    ASSERT_EQ(lines.size(), 187u); // the header, 185 payments, the totals
    EXPECT_EQ(lines[185], "185\t2042-05-01\t786.70\t6.31\t865.62\t85.23\t0.00");
    EXPECT_EQ(lines[186], "Total\t\t145539.50\t82424.73\t100000.00\t36885.23\t");
    const ToolRun given = runTool({"--schedule", "--loan", "100000", "--rate", "8.75", "--years",
                                   "30", "--payment", "786.70", "--extra", "200",
                                   "--first-payment", "2027-01-01", "--format", "tsv"});
    EXPECT_EQ(opened.out, given.out);

    // Saved again under its own name, the sample is its own bytes: "8.750" as it was typed.
    const ToolRun saved
        = runTool({"--schedule", "--open", samplePath, "--save", path("copy.ratemesh")});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(slurp(path("copy.ratemesh")), slurp(samplePath));
}

// The options given as well replace the file's values; change options add to its changes.
TEST_F(LoanFileTool, OptionsGivenWithTheFileReplaceItsValues)
{
    const ToolRun noExtra
        = runTool({"--schedule", "--open", samplePath, "--extra", "0", "--format", "tsv"});
    ASSERT_EQ(noExtra.status, 0) << noExtra.err;
    EXPECT_EQ(split(noExtra.out, '\n').size(), 362u); // 360 payments: the worked loan
    EXPECT_EQ(split(noExtra.out, '\n').back(), "Total\t\t283212.97\t183212.97\t100000.00\t0.00\t");

    const ToolRun plusLump = runTool({"--schedule", "--open", samplePath, "--lump",
                                      "2030-06-15:10000", "--format", "tsv"});
    const ToolRun given = runTool({"--schedule", "--loan", "100000", "--rate", "8.75", "--years",
                                   "30", "--payment", "786.70", "--extra", "200",
                                   "--first-payment", "2027-01-01", "--lump",
                                   "2030-06-15:10000", "--format", "tsv"});
    ASSERT_EQ(plusLump.status, 0) << plusLump.err;
    EXPECT_EQ(plusLump.out, given.out);

    // A file's extra range gives way to the option's; its other changes stay.
    ASSERT_EQ(runTool(with(with({"--schedule"}, roundTrips[0].options),
                           {"--name", roundTrips[0].name, "--save", path("every.ratemesh")}))
                  .status,
              0);
    const ToolRun replaced = runTool({"--schedule", "--open", path("every.ratemesh"),
                                      "--extra-from", "2030-01-01", "--save",
                                      path("replaced.ratemesh")});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    const LoanFile file = OpenLoanFile(path("replaced.ratemesh"));
    int extraFroms = 0;
    for (const LoanChange &change : file.Loan.Changes.List)
        if (change.Kind == LoanChangeKind::ExtraFrom) {
            ++extraFroms;
            EXPECT_EQ(change.Date, (CivilDate {2030, 1, 1}));
        }
    EXPECT_EQ(extraFroms, 1);
    EXPECT_EQ(file.Loan.Changes.List.size(), OpenLoanFile(path("every.ratemesh")).Loan.Changes.List.size());
    EXPECT_EQ(file.Name, "Broker, 25 years \u2013 fixed");
}

// What a later minor version adds, at the top and inside a change, survives an open and a save
// with options given as well, and the file keeps its version.
TEST_F(LoanFileTool, MembersOfALaterMinorVersionSurviveOpenAndSave)
{
    writeBytes(path("later.ratemesh"), R"({
  "format": "ratemesh-loan", "version": "1.4", "name": "Later", "amount_cents": 10000000,
  "rate_percent": "8.75", "term_years": 30, "payment_cents": 78670,
  "first_payment": "2027-01-01", "broker": {"id": 17},
  "changes": [{"date": "2030-06-15", "kind": "lump-sum", "amount_cents": 500000,
               "source": "bonus"}]
})");
    const ToolRun run = runTool({"--schedule", "--open", path("later.ratemesh"), "--extra", "100",
                                 "--save", path("saved.ratemesh")});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoanFile saved = OpenLoanFile(path("saved.ratemesh"));
    EXPECT_EQ(saved.MinorVersion, 4);
    EXPECT_EQ(saved.Loan.Extra, 100'00);
    EXPECT_EQ(saved.Unknown, R"({"broker":{"id":17}})");
    ASSERT_EQ(saved.ChangeUnknown.size(), 1u);
    EXPECT_EQ(saved.ChangeUnknown[0].Unknown, R"({"source":"bonus"})");
    EXPECT_EQ(saved.Loan.Changes.List, OpenLoanFile(path("later.ratemesh")).Loan.Changes.List);
}

// A change of the file that touches no payment is named in the warning by the file.
TEST_F(LoanFileTool, AFilesChangeThatChangesNothingIsNamedByTheFile)
{
    ASSERT_EQ(runTool({"--schedule", "--open", samplePath, "--skip", "2060-01-01", "--save",
                       path("late.ratemesh")})
                  .status,
              0);
    const ToolRun run = runTool({"--schedule", "--open", path("late.ratemesh")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "ratemesh-table: warning: the payment-holiday of 2060-01-01 in " + Open
                           + path("late.ratemesh") + Close
                           + " is dated after the loan's last payment, on 2042-05-01; it "
                             "changes nothing\n");
}

// ---- bad files

struct BadToolFile
{
    const char *title;
    std::string bytes;
    std::string reason; // after the file's quoted name
    int status;
};

void PrintTo(const BadToolFile &c, std::ostream *os)
{
    *os << c.title;
}

class LoanFileToolRefusal : public LoanFileTool, public testing::WithParamInterface<BadToolFile>
{
};

std::string sampleWith(const std::string &from, const std::string &to)
{
    std::string text = slurp(samplePath);
    return text.replace(text.find(from), from.size(), to);
}

// Opened for the schedule or for --compare: the file named with its reason on standard error,
// nothing on standard output, and the status.
TEST_P(LoanFileToolRefusal, NamesTheFileAndTheReason)
{
    const BadToolFile &bad = GetParam();
    const std::string file = path("bad.ratemesh");
    writeBytes(file, bad.bytes);
    const std::string expected = "ratemesh-table: " + Open + file + Close + " " + bad.reason + "\n";
    const ToolRun opened = runTool({"--schedule", "--open", file});
    EXPECT_EQ(opened.status, bad.status);
    EXPECT_EQ(opened.err, expected);
    EXPECT_EQ(opened.out, "");
    const ToolRun compared = runTool({"--compare", samplePath, file});
    EXPECT_EQ(compared.status, bad.status);
    EXPECT_EQ(compared.err, expected);
    EXPECT_EQ(compared.out, "");
}

const BadToolFile badToolFiles[] = {
    {"Damaged", "{\n  \"format\": \"ratemesh-loan\"\n  \"version\": \"1.0\"\n}",
     "is damaged at line 3, column 11: this is not well-formed JSON text", 1},
    {"Truncated", slurp(samplePath).substr(0, 60),
     "is damaged at line 4, column 10: the text ends before the loan does", 1},
    {"NewerVersion", sampleWith("\"1.0\"", "\"2.1\""),
     "was written by a newer version of the program (loan file version 2.1; this version reads "
     "1.0 to 1.x)",
     4},
    {"WrongType", sampleWith("10000000", "\"100000.00\""),
     "gives " + Open + "amount_cents" + Close
         + " as a text, where a whole number (amount in cents) belongs",
     1},
    {"HugeNumber", sampleWith("10000000", "1e400"), "holds a number too large to be read", 1},
    {"HugeInteger", sampleWith("10000000", "18446744073709551615"),
     "gives " + Open + "amount_cents" + Close
         + " as 18446744073709551615, far beyond any amount in cents",
     1},
    {"DeepNesting", std::string(100'000, '[') + std::string(100'000, ']'),
     "nests lists or objects more than 16 deep, which no loan file does", 1},
    {"TenMegabytesOfWhitespace", std::string(10'000'000, ' ') + slurp(samplePath),
     "is too large to be a loan file (a loan file is at most 1024 KB)", 1},
    {"InvalidUtf8", sampleWith("The bank's offer", "The bank\xC3's offer"),
     "is damaged at line 4, column 20: the text is not valid UTF-8", 1},
    {"NotALoan", "[1, 2]", "is not a loan file: it holds no loan", 1},
};
INSTANTIATE_TEST_SUITE_P(BadFiles, LoanFileToolRefusal, testing::ValuesIn(badToolFiles),
                         [](const auto &c) { return std::string(c.param.title); });

TEST_F(LoanFileTool, AMissingFileAndAFolderAreNamedWithTheReason)
{
    const ToolRun missing = runTool({"--schedule", "--open", path("none.ratemesh")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "ratemesh-table: " + Open + path("none.ratemesh") + Close + " does not exist\n");
    const ToolRun folder = runTool({"--compare", m_dir.string(), samplePath});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err,
              "ratemesh-table: " + Open + m_dir.string() + Close + " is a folder, not a loan file\n");
}

// ---- saving safely

// The sample's loan with a name far longer than the room left on the disk.
std::vector<std::string> longNamedSave(const std::string &target)
{
    return {"--schedule", "--open",  samplePath, "--name", std::string(40'000, 'n'),
            "--save",     target,    "--force"};
}

TEST_F(LoanFileTool, ASaveOntoAFullDiskFailsAndKeepsTheOldFile)
{
    FullDisk disk;
    if (!disk.unavailable().empty())
        GTEST_SKIP() << disk.unavailable();
    const std::string target = disk.path(QStringLiteral("offer.ratemesh")).toStdString();
    writeBytes(target, slurp(samplePath));
    ASSERT_EQ(slurp(target), slurp(samplePath));
    const ToolRun run = runTool(longNamedSave(target));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ratemesh-table: " + Open + target + Close
                           + " cannot be saved: No space left on device\n");
    EXPECT_EQ(slurp(target), slurp(samplePath));
    EXPECT_EQ(namesIn(fs::path(target).parent_path()),
              (std::vector<std::string> {".filler", "offer.ratemesh"}));
}

TEST_F(LoanFileTool, ASaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const std::string target = path("offer.ratemesh");
    writeBytes(target, slurp(samplePath));
    // The folder can be entered and read by all, written by nobody.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                        | fs::perms::group_exec | fs::perms::others_read
                        | fs::perms::others_exec);
    const ToolRun run = runTool({"--schedule", "--loan", "5000", "--save", target, "--force"},
                                "en_US.UTF-8", {}, Output::File, true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ratemesh-table: " + Open + target + Close
                           + " cannot be saved: Permission denied\n");
    EXPECT_EQ(slurp(target), slurp(samplePath));
    EXPECT_EQ(namesIn(m_dir), std::vector<std::string> {"offer.ratemesh"});
}

// A file that is there is replaced only with --force (keeping its permissions); a folder, a
// link or a device never; a folder that does not exist is named with the reason.
TEST_F(LoanFileTool, ASaveReplacesOnlyARegularFileAndOnlyWithForce)
{
    const std::string target = path("offer.ratemesh");
    writeBytes(target, "old");
    ::chmod(target.c_str(), 0640);
    const std::vector<std::string> save {"--schedule", "--loan", "5000", "--first-payment",
                                         "2027-01-01", "--save"};
    const ToolRun refused = runTool(with(save, {target}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "ratemesh-table: " + Open + target + Close
                               + " already exists; give --force to replace it\n");
    EXPECT_EQ(slurp(target), "old");

    const ToolRun forced = runTool(with(save, {target, "--force"}));
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(OpenLoanFile(target).Loan.Amount, 500'000);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(namesIn(m_dir), std::vector<std::string> {"offer.ratemesh"});

    fs::create_directory(path("folder"));
    fs::create_symlink(target, path("link.ratemesh"));
    const struct
    {
        std::string target;
        std::string reason;
    } refusals[] = {
        {path("folder"), "is a folder, not a loan file"},
        {path("link.ratemesh"), "is a symbolic link, not a regular file; it is left as it is"},
        {"/dev/null", "is not a regular file; it is left as it is"},
        {path("none/loan.ratemesh"), "cannot be saved: No such file or directory"},
    };
    for (const auto &refusal : refusals) {
        const ToolRun run = runTool(with(save, {refusal.target, "--force"}));
        EXPECT_EQ(run.status, 1) << refusal.target;
        EXPECT_EQ(run.err,
                  "ratemesh-table: " + Open + refusal.target + Close + " " + refusal.reason + "\n");
    }
    EXPECT_TRUE(fs::is_symlink(path("link.ratemesh")));
    EXPECT_EQ(OpenLoanFile(target).Loan.Amount, 500'000);
    EXPECT_EQ(namesIn(m_dir),
              (std::vector<std::string> {"folder", "link.ratemesh", "offer.ratemesh"}));

    // A name with no room left beside it for the new file's mark is saved all the same.
    const std::string longName = std::string(240, 'l') + ".ratemesh";
    const ToolRun longSave = runTool(with(save, {path(longName)}));
    EXPECT_EQ(longSave.status, 0) << longSave.err;
    EXPECT_EQ(OpenLoanFile(path(longName)).Loan.Amount, 500'000);
    EXPECT_EQ(namesIn(m_dir).size(), 4u);
}

// ---- loans side by side

class LoanFileCompare : public LoanFileTool
{
protected:
    void SetUp() override
    {
        LoanFileTool::SetUp();
        ASSERT_EQ(runTool({"--schedule", "--open", samplePath, "--extra", "0", "--name",
                           "Without the extra", "--save", path("plain.ratemesh")})
                      .status,
                  0);
        // No name: the file's name stands for it.
        ASSERT_EQ(runTool({"--schedule", "--loan", "100000", "--rate", "8.25", "--years", "25",
                           "--payment", "788.45", "--first-payment", "2027-01-01", "--fees",
                           "2000", "--points", "0.5", "--save", path("broker.ratemesh")})
                      .status,
                  0);
    }

    std::vector<ComparedLoan> loans() const
    {
        std::vector<ComparedLoan> loans;
        for (const std::string &file : {samplePath, path("plain.ratemesh")})
            loans.push_back({OpenLoanFile(file).Name, OpenLoanFile(file).Loan});
        loans.push_back({"broker", OpenLoanFile(path("broker.ratemesh")).Loan});
        return loans;
    }
};

TEST_F(LoanFileCompare, TextIsTheWindowsTableAligned)
{
    const ToolRun run
        = runTool({"--compare", samplePath, path("plain.ratemesh"), path("broker.ratemesh")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "                The bank's offer  Without the extra                   Difference"
              "       broker                  Difference\n"
              "Amount               $100,000.00        $100,000.00                        $0.00"
              "  $100,000.00                       $0.00\n"
              "Rate                       8.75%              8.75%                           0%"
              "        8.25%                       -0.5%\n"
              "Term                    30 years           30 years                     the same"
              "     25 years             5 years shorter\n"
              "Payment                  $786.70            $786.70                        $0.00"
              "      $788.45                      +$1.75\n"
              "Extra payment            $200.00              $0.00                     -$200.00"
              "        $0.00                    -$200.00\n"
              "Payments                     185                360                         +175"
              "          300                        +115\n"
              "Payoff                2042-05-01         2056-12-01  14 years and 7 months later"
              "   2051-12-01  9 years and 7 months later\n"
              "Total interest        $82,424.73        $183,212.97                 +$100,788.24"
              "  $136,535.02                 +$54,110.29\n"
              "Total paid           $182,424.73        $283,212.97                 +$100,788.24"
              "  $236,535.02                 +$54,110.29\n"
              "Fees                       $0.00              $0.00                        $0.00"
              "    $2,500.00                  +$2,500.00\n"
              "APR                        8.75%              8.75%                        0.00%"
              "        8.55%                      -0.20%\n");
}

// tsv and csv hold the cells of the window's Copy, which are the plain ones.
TEST_F(LoanFileCompare, TsvAndCsvHoldThePlainCellsOfTheWindowsTable)
{
    const std::vector<std::vector<std::string>> expected = ComparisonTable(loans(), nullptr);
    ASSERT_EQ(expected.size(), 12u);
    // The broker's APR is the one its schedule discloses.
    const ToolRun disclosed = runTool({"--schedule", "--open", path("broker.ratemesh"),
                                       "--format", "tsv", "--disclosure"});
    ASSERT_EQ(disclosed.status, 0) << disclosed.err;
    const std::vector<std::vector<std::string>> lines = cells(disclosed.out);
    ASSERT_EQ(lines[lines.size() - 4].front(), "APR");
    EXPECT_EQ(expected[11], (std::vector<std::string> {"APR", "8.7500", "8.7500", "0.0000",
                                                       lines[lines.size() - 4][1], "-0.1990"}));
    const std::vector<std::string> files {samplePath, path("plain.ratemesh"),
                                          path("broker.ratemesh")};
    const ToolRun tsv = runTool(with(with({"--compare"}, files), {"--format", "tsv"}));
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_EQ(cells(tsv.out), expected);

    const ToolRun csv = runTool(with({"--format", "csv", "--compare"}, files));
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::string table;
    for (const auto &row : expected) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            ASSERT_EQ(row[c].find_first_of(",\""), std::string::npos); // no cell needs quotes
            table += (c > 0 ? "," : "") + row[c];
        }
        table += "\r\n";
    }
    EXPECT_EQ(csv.out, table);
}

// ---- bad usage

TEST(RatemeshLoanFileUsage, OptionsThatDoNotGoTogetherAreBadUsage)
{
    const struct
    {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--compare", samplePath}, "--compare needs 2 to 4 loan files, not 1"},
        {{"--compare", samplePath, samplePath, samplePath, samplePath, samplePath},
         "--compare needs 2 to 4 loan files, not 5"},
        {{"--compare", samplePath, samplePath, "--loan", "5"}, "--loan does not apply to --compare"},
        {{"--compare", samplePath, samplePath, "--save", "x"}, "--save does not apply to --compare"},
        {{"--schedule", "--compare", samplePath, samplePath},
         "--schedule and --compare do not go together"},
        {{"--open", samplePath}, "--open needs --schedule"},
        {{"--schedule", "--force"}, "--force needs --save"},
        {{"--schedule", "--name", "A"}, "--name needs --save"},
        {{"--schedule", "--open", samplePath, "--open", samplePath}, "--open can be given only once"},
        {{"--schedule", "--save", ""}, "--save: the file name is empty"},
        {{"--schedule", "--save", "x", "--name", "two\nlines"},
         "--name: 'two\\x0alines' holds a control character or a line separator"},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, "ratemesh-table: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// Two holidays on one date would skip one payment and say nothing of the second: bad usage
// naming the date, on the command line and against the opened file's own holidays.
TEST(RatemeshLoanFileUsage, ASkipGivenTwiceOnOneDateIsBadUsage)
{
    const ToolRun twice = runTool({"--schedule", "--first-payment", "2027-01-01", "--skip",
                                   "2028-01-01", "--skip", "2029-01-01", "--skip", "2028-01-01"});
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err, "ratemesh-table: --skip 2028-01-01 is given twice: each date skips one "
                         "payment, the first dated on or after it, so give each date once\n");
    EXPECT_EQ(twice.out, "");
    // Two dates that fall before the same payment are two holidays, as the schedule shows.
    const ToolRun apart = runTool({"--schedule", "--first-payment", "2027-01-01", "--skip",
                                   "2028-01-01", "--skip", "2028-01-02", "--format", "tsv"});
    ASSERT_EQ(apart.status, 0) << apart.err;
    EXPECT_EQ(split(apart.out, '\n')[13].substr(0, 19), "13\t2028-01-01\t0.00\t");
    EXPECT_EQ(split(apart.out, '\n')[14].substr(0, 19), "14\t2028-02-01\t0.00\t");

    char dir[] = "/tmp/ratemesh-skip-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string file = std::string(dir) + "/skip.ratemesh";
    ASSERT_EQ(runTool({"--schedule", "--open", samplePath, "--skip", "2030-03-01", "--save", file})
                  .status,
              0);
    const ToolRun again = runTool({"--schedule", "--open", file, "--skip", "2030-03-01"});
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(again.err, "ratemesh-table: --skip 2030-03-01: " + Open + file + Close
                             + " has a payment holiday on that date already\n");
    fs::remove_all(dir);
}

} // namespace
