// SPDX-License-Identifier: MIT
// ratemesh-table in German and French: the words follow the language variables, the numbers
// the locale, and what scripts read stays the same bytes in every language.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tooltest::runTool;
using tooltest::split;
using tooltest::ToolRun;

const std::vector<std::string> schedule = {"--schedule", "--years", "2", "--extra", "10",
                                           "--first-payment", "2027-01-31", "--fees", "500",
                                           "--lump", "2027-06-01:5000", "--skip", "2028-01-15"};

// Code points: what a terminal's column count is for these texts.
std::size_t width(const std::string &text)
{
    std::size_t n = 0;
    for (unsigned char ch : text)
        n += (ch & 0xC0) != 0x80;
    return n;
}

struct Language
{
    const char *name;
    std::vector<std::string> env; // beside LC_ALL=en_US.UTF-8, whose numbers stay
    const char *title;
    const char *headings;
    const char *caption;
};

const Language languages[] = {
    {"English", {}, "Loan Schedule: $100,000.00 at 8.75% for 2 years",
     "No  Date", "Total interest: "},
    {"German", {"LANGUAGE=de"}, "Tilgungsplan: $100,000.00 zu 8.75% über 2 Jahre",
     "Nr.  Datum", "Zinsen insgesamt: "},
    {"French", {"LANGUAGE=fr_FR:de"},
     "Tableau d'amortissement\u00a0: $100,000.00 à 8.75% sur 2 ans", "N°  Date",
     "Total des intérêts\u00a0: "},
};

TEST(RatemeshLanguage, TheTextReportSpeaksTheLanguageWithTheLocalesNumbers)
{
    for (const Language &l : languages) {
        const ToolRun run = runTool(schedule, "en_US.UTF-8", l.env);
        ASSERT_EQ(run.status, 0) << l.name << ": " << run.err;
        const std::vector<std::string> lines = split(run.out, '\n');
        EXPECT_EQ(lines.at(0), l.title) << l.name;
        EXPECT_EQ(lines.at(2).substr(lines.at(2).find_first_not_of(' '), std::string(l.headings).size()),
                  l.headings)
            << l.name << ": " << lines.at(2);
        EXPECT_NE(run.out.find(l.caption), std::string::npos) << l.name;
        // The table's columns line up by what the terminal shows, also with long words: each
        // amount column ends where its heading ends.
        const std::string &heading = lines.at(2);
        std::size_t balanceEnd = 0;
        for (const char *word : {"Balance", "Restschuld", "Capital restant dû"})
            if (const std::size_t at = heading.find(word); at != std::string::npos)
                balanceEnd = width(heading.substr(0, at)) + width(word);
        ASSERT_GT(balanceEnd, 0u) << l.name << ": " << heading;
        for (std::size_t i = 3; i < 10; ++i) {
            const std::string &line = lines.at(i);
            const std::size_t cents = line.find(".", line.rfind("$")); // the balance's cents
            ASSERT_NE(cents, std::string::npos) << line;
            EXPECT_EQ(width(line.substr(0, cents)) + 3, balanceEnd) << l.name << ": " << line;
        }
    }
}

// What a user reads on the command line, in each language, with the exit status of English.
TEST(RatemeshLanguage, HelpAndBadUsageSpeakTheLanguage)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char *english, *german, *french; // the start of standard output, or error
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: ratemesh-table [OPTION]...\n", "Aufruf: ratemesh-table [OPTION]...\n",
         "Usage\u00a0: ratemesh-table [OPTION]...\n"},
        {{"--loan", "abc"}, 2, "ratemesh-table: --loan: 'abc' is not a number\n",
         "ratemesh-table: --loan: 'abc' ist keine Zahl\n",
         "ratemesh-table: --loan\u00a0: 'abc' n'est pas un nombre\n"},
        {{"--schedule", "--mode", "loans"}, 2,
         "ratemesh-table: --mode does not apply to --schedule\n",
         "ratemesh-table: --mode gilt nicht für --schedule\n",
         "ratemesh-table: --mode ne s'applique pas à --schedule\n"},
        // A reason the engine gives, told through the tool.
        {{"--schedule", "--years", "999", "--first-payment", "9999-12-31"}, 2,
         "ratemesh-table: the payments of 999 years from 9999-12-31 would run past 9999-12-31",
         "ratemesh-table: die Raten von 999 Jahren ab 9999-12-31 reichten über den 9999-12-31 "
         "hinaus",
         "ratemesh-table: les échéances de 999 ans à partir du 9999-12-31 iraient au-delà du "
         "9999-12-31"},
        {{"--schedule", "--lump", "2090-01-01:100", "--first-payment", "2027-01-01",
          "--format", "tsv"},
         0, "ratemesh-table: warning: --lump 2090-01-01:100 is dated after the loan's last payment",
         "ratemesh-table: Warnung: --lump 2090-01-01:100 liegt nach der letzten Rate",
         "ratemesh-table: avertissement\u00a0: --lump 2090-01-01:100 est daté après la dernière "
         "échéance"},
        // A loan file's reason, from the core.
        {{"--schedule", "--open", "/nonexistent/offer.ratemesh"}, 1,
         "ratemesh-table: \u201C/nonexistent/offer.ratemesh\u201D does not exist\n",
         "ratemesh-table: \u201E/nonexistent/offer.ratemesh\u201C existiert nicht\n",
         "ratemesh-table: \u00AB\u00A0/nonexistent/offer.ratemesh\u00A0\u00BB n\u2019existe pas\n"},
    };
    for (const Case &c : cases) {
        const std::pair<const char *, std::vector<std::string>> runs[] = {
            {c.english, {}}, {c.german, {"LANGUAGE=de_DE"}}, {c.french, {"LANGUAGE=fr"}}};
        for (const auto &[expected, env] : runs) {
            const ToolRun run = runTool(c.args, "en_US.UTF-8", env);
            EXPECT_EQ(run.status, c.status) << c.args.at(0) << " " << expected;
            const std::string &shown = c.args.at(0) == "--help" ? run.out : run.err;
            EXPECT_EQ(shown.substr(0, std::string(expected).size()), expected) << shown;
        }
    }
}

// Where a damaged loan file goes wrong is told in the user's words too, not only the reason.
TEST(RatemeshLanguage, TheLineAndColumnOfADamagedFileAreInTheLanguage)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("ratemesh-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "cut.ratemesh").string();
    std::ofstream(file) << "{\n  \"format\": ";
    // Each language quotes the file's name with its own marks.
    const std::pair<std::vector<std::string>, std::string> runs[] = {
        {{}, "\u201C" + file + "\u201D is damaged at line 2, column 13: the text ends before the loan does\n"},
        {{"LANGUAGE=de_DE"}, "\u201E" + file + "\u201C ist beschädigt bei Zeile 2, Spalte 13: der Text endet vor dem Darlehen\n"},
        {{"LANGUAGE=fr"}, "\u00AB\u00A0" + file + "\u00A0\u00BB est endommagé à la ligne 2, colonne 13\u00a0: le texte finit avant le prêt\n"},
    };
    for (const auto &[env, reason] : runs) {
        const ToolRun run = runTool({"--schedule", "--open", file}, "en_US.UTF-8", env);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "ratemesh-table: " + reason);
    }
    std::filesystem::remove_all(folder);
}

// The explained European rate writes every number of its text as the locale does: the years of
// the first payment with the same decimal comma as the rate above them.
TEST(RatemeshLanguage, TheExplainedRateWritesItsYearsAsTheLocaleDoes)
{
    const std::vector<std::string> args = {"--apr", "--advance", "1000", "--advance-date",
                                           "1994-01-01", "--payments", "1:1200:single:1995-07-01",
                                           "--method", "eu", "--explain"};
    const ToolRun german = runTool(args, "de_DE.UTF-8");
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(german.out, "Effektiver Jahreszins (EU): 13,0%\n"
                          "Zeit: Tage ab der Auszahlung durch 365\n"
                          "Erste Zahlung: 546 Tage, 1,4959 Jahre\n");
    const ToolRun english = runTool(args);
    EXPECT_NE(english.out.find("First payment: 546 days, 1.4959 years\n"), std::string::npos)
        << english.out;
    // What scripts read keeps the plain decimal point.
    std::vector<std::string> tsv = args;
    tsv.insert(tsv.end(), {"--format", "tsv"});
    EXPECT_NE(runTool(tsv, "de_DE.UTF-8").out.find("First payment years\t1.4959\n"),
              std::string::npos);
}

TEST(RatemeshLanguage, WhatScriptsReadIsTheSameInEveryLanguage)
{
    const std::vector<std::vector<std::string>> runs = {
        [] {
            std::vector<std::string> a = schedule;
            a.insert(a.end(), {"--format", "tsv", "--disclosure"});
            return a;
        }(),
        [] {
            std::vector<std::string> a = schedule;
            a.insert(a.end(), {"--format", "csv", "--by-year"});
            return a;
        }(),
        {"--schedule", "--plans", "--format", "csv"},
        {"--format", "tsv"},
        {"--mode", "rates", "--format", "csv"},
    };
    for (const std::vector<std::string> &args : runs) {
        const ToolRun english = runTool(args);
        ASSERT_EQ(english.status, 0) << english.err;
        for (const Language &l : languages) {
            const ToolRun run = runTool(args, "en_US.UTF-8", l.env);
            EXPECT_EQ(run.status, english.status) << l.name << " " << args.at(0);
            EXPECT_EQ(run.out, english.out) << l.name << " " << args.at(0);
        }
    }
}

} // namespace
