// SPDX-License-Identifier: MIT
// The core's words in the reader's language: the choice of language, the built-in catalogues,
// plurals, a program's own translator, and the files that stay English in every language.
#include "CoreText.h"

#include "ChangeText.h"
#include "CoreCatalogue.h"
#include "LoanComparison.h"
#include "ScheduleLoans.h"
#include "ScheduleText.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using testloans::loan;

// Every test leaves the core as it found it: English, no translator.
class CoreTextTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetCoreTranslator(nullptr);
        SetCoreLanguage("en");
    }
};

// A loan that says everything: lump sum, rate change, holiday, fees, points.
ScheduleInputs eventfulLoan()
{
    ScheduleInputs in = loan(10'000'000, 8'750'000'000, 2, 456'800, 1'000, {2027, 1, 31});
    in.Fees = 50'000;
    in.Points = 1'000'000'000;
    in.Changes.List = {
        {LoanChangeKind::LumpSum, {2027, 6, 1}, 500'000, 0},
        {LoanChangeKind::RateChange, {2027, 9, 1}, 0, 7'250'000'000},
        {LoanChangeKind::PaymentHoliday, {2028, 2, 1}, 0, 0},
        {LoanChangeKind::YearlyExtra, {2027, 4, 1}, 100'000, 0},
        {LoanChangeKind::LumpSum, {2035, 1, 1}, 100'000, 0}, // after the loan ends
    };
    in.Changes.LowerPayment = true;
    return in;
}

TEST_F(CoreTextTest, LanguageFollowsTheEnvironmentAsGettextReadsIt)
{
    struct Case
    {
        const char *language, *all, *messages, *lang;
        const char *expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, "de_AT.UTF-8@euro", "fr_FR.UTF-8", "en_US.UTF-8", "de"},
        {"", "fr_FR.UTF-8", nullptr, nullptr, "fr"},
        // LANGUAGE first, and its first entry with a catalogue.
        {"fr", "de_DE.UTF-8", nullptr, nullptr, "fr"},
        {"pt_BR:it:de:fr", "en_US.UTF-8", nullptr, nullptr, "de"},
        {"pt_BR", "fr_FR.UTF-8", nullptr, nullptr, "fr"},
        {"en_GB:de", "fr_FR.UTF-8", nullptr, nullptr, "en"},
        {"de", nullptr, nullptr, nullptr, "en"}, // no locale at all is the C locale
        // A script's LC_ALL=C means English, whatever LANGUAGE the session sets; C.UTF-8 is
        // only a code set.
        {"de", "C", nullptr, "de_DE.UTF-8", "en"},
        {"fr", "C.UTF-8", nullptr, nullptr, "fr"},
        {nullptr, "C.UTF-8", nullptr, "de_DE.UTF-8", "en"},
        {"fr", "POSIX", nullptr, nullptr, "en"},
        // Languages without a catalogue, and nonsense, are English.
        {nullptr, "ja_JP.UTF-8", nullptr, "de_DE.UTF-8", "en"},
        {nullptr, "../../etc/passwd", nullptr, nullptr, "en"},
        {":::", "", "", "", "en"},
        {"fr:de", "", "", "de_DE.UTF-8", "fr"}, // an empty variable is no variable
    };
    for (const Case &c : cases) {
        const std::map<std::string, const char *> env = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages},
            {"LANG", c.lang}};
        const std::string chosen = CoreLanguageFromEnvironment(
            [&](const char *name) { return env.count(name) ? env.at(name) : nullptr; });
        EXPECT_EQ(chosen, c.expected) << (c.language ? c.language : "-") << " / "
                                      << (c.all ? c.all : "-") << " / "
                                      << (c.messages ? c.messages : "-") << " / "
                                      << (c.lang ? c.lang : "-");
    }
}

TEST_F(CoreTextTest, OnlyLanguagesWithACatalogueAreChosen)
{
    EXPECT_TRUE(SetCoreLanguage("de_DE.UTF-8"));
    EXPECT_EQ(CoreLanguage(), "de");
    EXPECT_EQ(ScheduleHeading(), "Tilgungsplan");
    EXPECT_FALSE(SetCoreLanguage("ja_JP"));
    EXPECT_EQ(CoreLanguage(), "en");
    EXPECT_EQ(ScheduleHeading(), "Loan Schedule");
    EXPECT_TRUE(SetCoreLanguage("fr"));
    EXPECT_EQ(ScheduleHeading(), "Tableau d'amortissement");
}

TEST_F(CoreTextTest, PluralsFollowEachLanguagesRule)
{
    // French counts 0 as singular, English and German do not; counts are grouped by the format.
    const NumberFormat us = NumberFormat::unitedStates();
    struct Case
    {
        const char *language;
        int count;
        const char *payments; // weekly payments are counted
        const char *term; // years
    };
    const Case cases[] = {
        {"en", 0, "0 payments", "0 months"},   {"en", 1, "1 payment", "1 year"},
        {"en", 2, "2 payments", "2 years"},    {"en", 1151, "1,151 payments", "1151 years"},
        {"de", 0, "0 Raten", "0 Monate"},      {"de", 1, "1 Rate", "1 Jahr"},
        {"de", 2, "2 Raten", "2 Jahre"},       {"fr", 0, "0 échéance", "0 mois"},
        {"fr", 1, "1 échéance", "1 an"},       {"fr", 2, "2 échéances", "2 ans"},
        {"fr", 1151, "1,151 échéances", "1151 ans"},
    };
    for (const Case &c : cases) {
        SetCoreLanguage(c.language);
        EXPECT_EQ(SchedulePaymentsText(c.count, PaymentFrequency::Weekly, us), c.payments)
            << c.language << " " << c.count;
        EXPECT_EQ(ScheduleTermText(c.count), c.count == 0 ? ScheduleDurationText(0) : c.term)
            << c.language << " " << c.count;
        if (c.count == 0) {
            EXPECT_EQ(ScheduleDurationText(0), c.term) << c.language;
        }
    }
    SetCoreLanguage("de");
    EXPECT_EQ(ScheduleDurationText(38), "3 Jahre und 2 Monate");
    SetCoreLanguage("fr");
    EXPECT_EQ(ScheduleDurationText(13), "1 an et 1 mois");
}

TEST_F(CoreTextTest, AProgramsTranslatorAnswersFirstAndTheCatalogueWhereItHasNothing)
{
    SetCoreLanguage("de");
    SetCoreTranslator([](const char *context, const char *source, const char *comment,
                         int n) -> std::optional<std::string> {
        if (std::string(context) != "ScheduleText" || std::string(source) == "Interest rate")
            return std::nullopt;
        // As QCoreApplication::translate hands texts back: "%n" already filled.
        std::string text = std::string("[") + source + "|" + comment + "]";
        if (const auto at = text.find("%n"); n >= 0 && at != std::string::npos)
            text.replace(at, 2, std::to_string(n));
        return text;
    });
    EXPECT_EQ(ScheduleHeading(), "[Loan Schedule|]");
    EXPECT_EQ(ScheduleTermText(2), "[2 year(s)|]");
    EXPECT_EQ(ScheduleSummary(ScheduleDocument::build(loan(100'000, 5'000'000'000, 1, 9'000),
                                                      NumberFormat::unitedStates()))[1]
                  .Caption,
              "Sollzinssatz");
    EXPECT_EQ(ChangeKindText(LoanChangeKind::LumpSum), "Sondertilgung"); // another context
    SetCoreTranslator(nullptr);
    EXPECT_EQ(ScheduleHeading(), "Tilgungsplan");
}

TEST_F(CoreTextTest, GermanNotesKeepTheirCapitals)
{
    // The parts after the first are lower-cased in English and French, never in German.
    const unsigned marks = ChangeMark::LumpSum | ChangeMark::Recomputed | ChangeMark::YearlyExtra;
    SetCoreLanguage("en");
    EXPECT_EQ(ScheduleRowNote(marks), "Lump sum; yearly extra; payment recomputed");
    SetCoreLanguage("de");
    EXPECT_EQ(ScheduleRowNote(ChangeMark::PaymentHoliday | ChangeMark::LumpSum),
              "Ratenpause; Sondertilgung");
    SetCoreLanguage("fr");
    EXPECT_EQ(ScheduleRowNote(marks),
              "Remboursement anticipé; remboursement anticipé annuel; échéance recalculée");
}

TEST_F(CoreTextTest, FilesAreEnglishInEveryLanguageAndTheReadableTextsAreNot)
{
    const ScheduleInputs in = eventfulLoan();
    auto files = [&](const char *language) {
        SetCoreLanguage(language);
        const ScheduleDocument d = ScheduleDocument::build(in, NumberFormat::unitedStates());
        std::string all = ScheduleCsv(d) + ScheduleTsv(d, ScheduleLineSet::Years)
            + ScheduleChangesDelimitedText(d, ',', "\r\n")
            + ScheduleDisclosureDelimitedText(d, '\t', "\n") + ScheduleHtml(d, "caption");
        for (const auto &[field, value] : ScheduleDisclosureLines(d))
            all += field + "=" + value + "\n";
        for (const ScheduleChangeRow &row : ScheduleChangeRows(d, ScheduleTextKind::Plain))
            all += row.Date + row.Kind + row.Value + row.Effect + "\n";
        for (const auto &row : ComparisonTable({{"A", in}, {"B", in}}, nullptr))
            for (const std::string &cell : row)
                all += cell + ";";
        all += SchedulePlansDelimitedText(d, ComparePlans(d.Inputs), ',', "\r\n");
        return all;
    };
    const std::string english = files("en");
    EXPECT_NE(english.find("No,Date,Payment,Interest,Principal,Extra,Balance"), std::string::npos);
    EXPECT_NE(english.find("Lump sum"), std::string::npos);
    EXPECT_EQ(files("de"), english);
    EXPECT_EQ(files("fr"), english);

    // ... while the same document's readable texts are German.
    SetCoreLanguage("de");
    const ScheduleDocument d = ScheduleDocument::build(in, NumberFormat::unitedStates());
    EXPECT_EQ(ScheduleColumns(d).back().Heading, "Änderung");
    EXPECT_EQ(ScheduleColumns(d).back().Name, "Note");
    EXPECT_EQ(ScheduleChangeRows(d).front().Value, "$1,000.00 jeden April");
    const std::vector<std::string> sentences = ScheduleChangeSentences(d);
    // Payments on the last day of each month from 31 January: 1 June falls to the sixth.
    EXPECT_EQ(sentences.at(1), "2027-06-01: Sondertilgung $5,000.00 (Rate 6)");
    EXPECT_EQ(sentences.at(4), "2035-01-01: Sondertilgung $1,000.00 (nach der letzten Rate: "
                               "ändert nichts)");
    EXPECT_EQ(sentences.back(),
              "Nach jeder Sondertilgung sinkt die Rate; das Darlehen endet zum vereinbarten Termin");
}

// Every translation keeps the placeholders of its English text, each once: a lost "%2" would
// drop a figure from a sentence, and a "%3" too many would print as it stands.
TEST_F(CoreTextTest, TranslationsKeepThePlaceholdersOfTheirSource)
{
    const std::regex placeholder("%[1-9n]");
    auto placeholders = [&](const char *text) {
        std::multiset<std::string> found;
        const std::string s = text;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    std::size_t checked = 0;
    for (std::size_t c = 0; c < corecatalogue::CatalogueCount; ++c) {
        const corecatalogue::Catalogue &catalogue = corecatalogue::Catalogues[c];
        for (std::size_t i = 0; i < catalogue.Count; ++i) {
            const corecatalogue::Entry &e = catalogue.Entries[i];
            const bool plural = e.Forms[1] != nullptr;
            std::multiset<std::string> wanted = placeholders(e.Source);
            if (plural)
                wanted.erase("%n");
            for (const char *form : e.Forms) {
                if (!form)
                    continue;
                std::multiset<std::string> got = placeholders(form);
                // A plural form may give its count as "%n" or in words ("A mark ... shows the
                // payment"), but once at most.
                if (plural) {
                    EXPECT_LE(got.count("%n"), 1u) << e.Source << " -> " << form;
                    got.erase("%n");
                }
                EXPECT_EQ(got, wanted) << catalogue.Language << " " << e.Context << ": "
                                       << e.Source << " -> " << form;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 300u);
}

} // namespace
