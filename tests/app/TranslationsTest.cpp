// SPDX-License-Identifier: MIT
// The program in German and French: the .ts files are complete and sound, the language follows
// the environment, every text a window shows went through translation (a walk through the
// windows in a pseudo-language), and no menu or window uses one accelerator twice in any
// language.
#include "ScheduleWindowFixture.h"
#include "TranslationFiles.h"
#include "WindowTexts.h"

#include "About.h"
#include "ChangeDialog.h"
#include "ChangesList.h"
#include "CompareWindow.h"
#include "DateTextRules.h"
#include "HelpViewer.h"
#include "PaymentPlansPanel.h"
#include "Preview.h"
#include "QuickReport.h"
#include "RefinanceWindow.h"
#include "Qrchart.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QScrollBar>

// Test parameters by their text in failure messages.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << text.toStdString();
}

using namespace translationfiles;
using namespace windowtexts;

namespace {

// ---------------------------------------------------------------------------------------------
// The .ts files

QStringList placeholders(const QString &text)
{
    // Matches "%1" to "%9", "%n" and their "%L" variants. The "L" only asks Qt for locale digits,
    // so it is dropped and "%L1" counts as "%1": a translation may add or leave it out without a
    // mismatch.
    static const QRegularExpression re(QStringLiteral("%L?[1-9n]"));
    QStringList found;
    for (const auto &m : re.globalMatch(text))
        found << m.captured().remove(u'L');
    // Sorted and without duplicates, the list says which placeholders occur, not where or how
    // often. "%2 of %L1, %1" gives {"%1", "%2"}, so a translation may change the word order or
    // repeat an argument and still compare equal.
    found.sort();
    found.removeDuplicates();
    return found;
}

// Counts the "&" that mark an accelerator. "Save && &Close" gives 1: the pair is stepped over as
// one, then "&C" counts. The loop stops one character before the end, so text[i + 1] is always in
// range, a lone "&" at the end is not counted, and an empty text gives 0.
int acceleratorCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&')
            ++i; // "&&" is an ampersand
        else
            ++count;
    }
    return count;
}

QString describe(const Message &m)
{
    return m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\"");
}

// The parameter is a bare file name as tsFiles() lists it; read() adds the folder. Each test reads
// its file afresh, so the tests share no state.
class TsFileTest : public testing::TestWithParam<QString>
{ };

TEST(TsFiles, AreThereForEachLanguageOfTheWindowAndTheCore)
{
    const QStringList files = tsFiles();
    // The parameterised tests below run once for each file found, so a missing file would only
    // mean fewer tests. This list makes it a failure. Further files may exist, but each must hold
    // at least one message.
    for (const char *name : {"ratemesh_de.ts", "ratemesh_fr.ts", "ratemesh_en.ts"})
        EXPECT_TRUE(files.contains(QLatin1String(name))) << name;
    for (const QString &file : files)
        EXPECT_FALSE(read(file).messages.empty()) << file.toStdString();
}

TEST_P(TsFileTest, HasNoUnfinishedVanishedOrObsoleteEntry)
{
    const TsFile ts = read(GetParam());
    // read() keeps the messages it collected before an XML error and reports the error beside
    // them. Without this stop, a file that breaks off halfway could pass on the strength of its
    // first half.
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    for (const Message &m : ts.messages) {
        // A finished entry carries no type attribute, which read() gives as an empty string. An
        // untranslated text that is not a plural still adds one empty form to the list, so it is
        // caught by the loop over the forms.
        EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << describe(m).toStdString();
        for (const QString &form : m.forms)
            EXPECT_FALSE(form.isEmpty()) << "empty translation: " << describe(m).toStdString();
    }
}

TEST_P(TsFileTest, TranslationsKeepThePlaceholdersAcceleratorAndSurroundingSpaces)
{
    const TsFile ts = read(GetParam());
    // The greedy groups at both ends take the white space and the lazy middle takes as little as
    // it can, so "Name: " captures "" and " ". The dot must match line breaks too: otherwise a
    // text of several lines would not match at all and its edges would come back empty. A text of
    // nothing but spaces falls wholly into the first group.
    static const QRegularExpression edges(QStringLiteral("^(\\s*).*?(\\s*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const Message &m : ts.messages) {
        // Without a form there is nothing to compare. For a plural message, the lack of forms is
        // reported by PluralMessagesHaveEveryFormOfTheLanguage.
        if (m.forms.isEmpty())
            continue;
        const auto sourceEdges = edges.match(m.source);
        for (qsizetype i = 0; i < m.forms.size(); ++i) {
            const QString &form = m.forms[i];
            // The count of a plural message may stand in any of its forms or none ("un an"),
            // whether or not the English singular names it.
            QStringList wanted = placeholders(m.source);
            QStringList got = placeholders(form);
            // Only "%n" is forgiven; the other placeholders must still stand in each form. For "%n
            // of %1" translated as "one of %1", both lists shrink to {"%1"} and agree.
            if (m.numerus) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            EXPECT_EQ(got, wanted) << describe(m).toStdString() << " -> " << form.toStdString();
            // Compares only the number of accelerators, since a translation may well pick another
            // letter. Whether the chosen letters clash within a menu or window is the business of
            // AcceleratorTest.
            EXPECT_EQ(acceleratorCount(form), acceleratorCount(m.source))
                << describe(m).toStdString() << " -> " << form.toStdString();
            const auto formEdges = edges.match(form);
            EXPECT_EQ(formEdges.captured(1), sourceEdges.captured(1))
                << "leading space: " << describe(m).toStdString();
            EXPECT_EQ(formEdges.captured(2), sourceEdges.captured(2))
                << "trailing space: " << describe(m).toStdString();
        }
    }
}

TEST_P(TsFileTest, PluralMessagesHaveEveryFormOfTheLanguage)
{
    const TsFile ts = read(GetParam());
    // German, French and English each have one singular and one plural form.
    for (const Message &m : ts.messages) {
        // The 2 holds for the languages present now. A file for a language with another number of
        // plural forms needs its own expected count here, chosen for instance by ts.language.
        if (m.numerus) {
            EXPECT_EQ(m.forms.size(), 2) << describe(m).toStdString();
        }
    }
}

TEST_P(TsFileTest, EnglishFileHoldsOnlyPluralForms)
{
    const TsFile ts = read(GetParam());
    // Decided by the language attribute inside the file, not by the file's name, so "en" and
    // "en_US" both count as English. GTEST_SKIP leaves the test, so the loop below runs for
    // English files alone.
    if (!ts.language.startsWith(QLatin1String("en")))
        GTEST_SKIP() << "a translation";
    for (const Message &m : ts.messages)
        EXPECT_TRUE(m.numerus) << describe(m).toStdString();
}

// The folder is listed when gtest registers the tests, before any of them runs. The generator
// turns "ratemesh_de.ts" into "ratemesh_de", because gtest accepts only letters, digits and
// underscores in a parameter's name; a file whose base name holds a dot or a hyphen would need
// more replacing.
INSTANTIATE_TEST_SUITE_P(Translations, TsFileTest, testing::ValuesIn(tsFiles().toVector()),
                         [](const testing::TestParamInfo<QString> &test) {
                             QString name = test.param;
                             return name.remove(QStringLiteral(".ts")).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// The language from the environment

struct LanguageCase
{
    // Serves as the gtest name of the case as well, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    std::map<QString, QString> variables;
    const char *expected;
};

// The rows fix the order of precedence: LC_ALL, then LC_MESSAGES, then LANG, with the LANGUAGE
// list ahead of them all unless the locale is plain "C". With LANGUAGE "it:de" and LANG
// "fr_FR.UTF-8" the answer is "de": "it" is passed over, and the next entry of the list still goes
// before LANG. Where nothing fits, "en" is expected.
const LanguageCase languageCases[] = {
    {"NothingSetIsEnglish", {}, "en"},
    {"LangGerman", {{"LANG", "de_DE.UTF-8"}}, "de"},
    {"LangFrenchOfCanada", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
    {"LangWithModifier", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
    {"LanguageNotSpokenIsEnglish", {{"LANG", "it_IT.UTF-8"}}, "en"},
    {"LcMessagesBeforeLang", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
    {"LcAllBeforeLcMessages", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "de"},
    {"LanguageListFirst", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
    {"LanguageListSkipsWhatIsNotSpoken", {{"LANGUAGE", "it:de"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
    {"LanguageIgnoredUnderTheCLocale", {{"LANGUAGE", "fr"}, {"LC_ALL", "C"}}, "en"},
    {"LanguageCountsUnderCUtf8", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},
    {"EnglishLocaleIsEnglish", {{"LANG", "en_GB.UTF-8"}}, "en"},
};

class UiLanguageTest : public testing::TestWithParam<LanguageCase>
{ };

TEST_P(UiLanguageTest, FollowsTheVariablesInGettextsOrder)
{
    // Starts empty instead of copying the system's environment, so the language settings of the
    // machine that runs the tests have no influence on the result.
    QProcessEnvironment environment;
    for (const auto &[name, value] : GetParam().variables)
        environment.insert(name, value);
    EXPECT_EQ(UiLanguage(environment), QLatin1String(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environment, UiLanguageTest, testing::ValuesIn(languageCases),
                         [](const testing::TestParamInfo<LanguageCase> &test) {
                             return std::string(test.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The windows

// Leaves the process as the other tests expect it: no translators, the core in English.
class LanguageScope
{
public:
    // The destructor installs the empty language, not the one that was active before. An inner
    // scope would therefore end the outer one's language too, so scopes follow one another and are
    // not nested.
    explicit LanguageScope(const QString &language) { m_installed = InstallTranslations(language); }
    ~LanguageScope() { InstallTranslations(QString()); }
    bool installed() const { return m_installed; }

private:
    // What InstallTranslations() reported for the language. Tests assert it first, since otherwise
    // a missing translation would show up only as puzzling English text further on.
    bool m_installed = false;
};

class TranslatedWindowTest : public ScheduleWindowTest
{ };

TEST_F(TranslatedWindowTest, GermanWindowKeepsTheNumbersOfTheLocale)
{
    // The fixture's window was built before German was installed and would keep its English words,
    // so it is destroyed and a new one built under the new language. frmMain must be pointed at
    // the new window as well, for code that reaches the main window through it.
    window.reset();
    LanguageScope german(QStringLiteral("de"));
    ASSERT_TRUE(german.installed());
    window = std::make_unique<TfrmMain>();
    frmMain = window.get();
    window->show();
    // German words, United States numbers: the language and the number format are apart.
    EXPECT_EQ(window->File1->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(window->edtLoan->text(), QStringLiteral("100000.00"));
    // Qt's own texts come from Qt's German translation.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

// The summary's captions write their colon as the language does, as the window's other
// captions and the tool's report do: "Durée\u00a0:" in French, "Laufzeit:" in German.
TEST_F(TranslatedWindowTest, SummaryCaptionsTakeTheLanguagesColon)
{
    struct Case
    {
        // The captions are UTF-8 and go through fromUtf8(); QLatin1String would garble "é" and the
        // no-break space. The expected texts include the "&", so the accelerator letter of the
        // fees caption is fixed here too.
        const char *language;
        const char *term;
        const char *fees;
    };
    for (const Case &c : {Case {"fr", "Durée\u00a0:", "F&rais au départ\u00a0:"},
                          Case {"de", "Laufzeit:", "Gebüh&ren zu Beginn:"},
                          Case {"en", "Term:", "Fees at the sta&rt:"}}) {
        // Declared before the schedule window, so it is destroyed after it: in each round the
        // window closes while its language is still installed, and the next round starts without
        // translators.
        LanguageScope language(QLatin1String(c.language));
        ASSERT_TRUE(language.installed());
        // A schedule window takes its words when it opens.
        std::unique_ptr<TfrmSchedule> s(centreSchedule());
        ASSERT_NE(s, nullptr);
        QLabel *term = s->findChild<QLabel *>(QStringLiteral("lblTermCaption"));
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(term->text(), QString::fromUtf8(c.term)) << c.language;
        EXPECT_EQ(s->findChild<QLabel *>(QStringLiteral("lblFeesCaption"))->text(),
                  QString::fromUtf8(c.fees))
            << c.language;
    }
}

// Without figures, each of the refinance window's figures is heard as its caption and "none" in
// the language, with the language's own colon: no space doubled before the French one.
TEST_F(TranslatedWindowTest, RefinanceFiguresWithoutTermsAreNoneInTheLanguage)
{
    struct Case
    {
        const char *language;
        const char *none;
    };
    for (const Case &c : {Case {"fr", "Capital restant dû alors\u00a0: aucun"},
                          Case {"de", "Restschuld dann: keine"},
                          Case {"en", "Balance then: none"}}) {
        LanguageScope language(QLatin1String(c.language));
        ASSERT_TRUE(language.installed());
        std::unique_ptr<TfrmSchedule> s(centreSchedule());
        ASSERT_NE(s, nullptr);
        TfrmRefinance refinance(s->document().Inputs, window->numberFormat(),
                                s->document().Dates, nullptr);
        // The negative fees leave the window without a refinancing to calculate, which the
        // assertion below confirms before the caption is judged. Were the figures valid, the
        // accessible name would hold an amount and not the word for "none".
        refinance.edtFees->setValue(-5);
        ASSERT_FALSE(refinance.refinancing()) << c.language;
        EXPECT_EQ(refinance.figure("Balance")->accessibleName(), QString::fromUtf8(c.none))
            << c.language;
    }
}

// The compare window opens wide and tall enough for its whole table in each language: German
// captions are long, and no figure of the Difference column, nor the APR row, is cut off.
TEST_F(TranslatedWindowTest, CompareWindowShowsItsWholeTableInEachLanguage)
{
    ComparedLoan bank;
    bank.Name = "Bank";
    bank.Loan.Amount = 10'000'000;
    bank.Loan.Rate = 8'750'000'000;
    bank.Loan.Years = 30;
    bank.Loan.Payment = 78'670;
    bank.Loan.FirstPayment = {2027, 1, 1};
    // The second loan starts as a copy, so both share the amount and the first payment date.
    // Years, rate, payment and fees are then changed, which gives the table figures that differ.
    ComparedLoan broker = bank;
    broker.Name = "Broker";
    broker.Loan.Years = 25;
    broker.Loan.Rate = 8'000'000'000;
    broker.Loan.Payment = 77'182;
    broker.Loan.Fees = 100'000;
    for (const char *language : {"en", "de", "fr"}) {
        LanguageScope scope {QLatin1String(language)};
        ASSERT_TRUE(scope.installed());
        // The number format is fixed, so the width of the figures does not depend on the locale of
        // the machine and only the captions change with the language.
        TfrmCompare compare({bank, broker}, NumberFormat::unitedStates(), nullptr);
        compare.show();
        // The layout and the ranges of the scroll bars are settled once the window is on the
        // screen; read earlier, they could describe a size the user never gets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&compare));
        QTableWidget *table = compare.tblCompare;
        // A scroll bar whose maximum is 0 has nothing to scroll to, so the whole table fits in
        // that direction. The check of the last column's right edge adds that it ends inside the
        // viewport: at position 400 and 100 wide it needs a viewport of at least 500.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << language;
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << language;
        const int last = table->columnCount() - 1;
        EXPECT_LE(table->columnViewportPosition(last) + table->columnWidth(last),
                  table->viewport()->width())
            << language;
    }
}

TEST_F(TranslatedWindowTest, EnglishPluralsComeFromTheEnglishTranslation)
{
    LanguageScope english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    // The number goes in twice: tr() uses it to choose the plural form, and arg() writes it into
    // "%1". For 1 the form chosen is "%1 year". The second argument is the disambiguation and must
    // equal the one in the .ts file, or the entry is not found and the source text "%1 years"
    // comes back.
    EXPECT_EQ(TQRPaymentChart::tr("%1 years", "term of the loan", 1).arg(1), QStringLiteral("1 year"));
    EXPECT_EQ(TQRPaymentChart::tr("%1 years", "term of the loan", 30).arg(30),
              QStringLiteral("30 years"));
}

TEST_F(TranslatedWindowTest, DateMessagesNameTheMonthInTheReadersLanguage)
{
    // One object serves both halves of the test: it is made before German is installed and must
    // answer in German afterwards. DateTextRules therefore may not keep messages or month names
    // from the time of its construction.
    const DateTextRules rules(QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(rules.read(QStringLiteral("2/30/2027")).reason,
              QStringLiteral("February 2027 has 28 days: there is no day 30."));
    LanguageScope german(QStringLiteral("de"));
    ASSERT_TRUE(german.installed());
    // The field still reads the English names.
    EXPECT_TRUE(rules.read(QStringLiteral("February 3, 2027")).reason.isEmpty());
    EXPECT_EQ(rules.read(QStringLiteral("2/30/2027")).reason,
              QStringLiteral("Februar 2027 hat 28 Tage: Es gibt keinen Tag 30."));
}

TEST_F(TranslatedWindowTest, UnknownLanguageLeavesEnglish)
{
    EXPECT_FALSE(InstallTranslations(QStringLiteral("it")));
    EXPECT_EQ(TfrmMain::tr("&File"), QStringLiteral("&File"));
}

// Walks the windows, their menus and the messages they give; `inspect` sees each window (or
// each state of one) once it stands.
class WindowWalk : public ScheduleWindowTest
{
protected:
    // The steps build on each other: the schedule opened midway is used for its preview, the
    // change dialog, the comparison and the refinancing, and is asked to close only after them.
    // `inspect` gets the window, the menus to check with it and a name for the state to use in
    // failure texts. An ASSERT in here ends the walk only; the calling test goes on with what it
    // has gathered.
    void walk(const std::function<void(QWidget *, const QList<QMenu *> &, const QString &)> &inspect)
    {
        // The main window in each mode, with its menus, then with its disclaimer.
        const QList<QMenu *> mainMenus = window->findChildren<QMenu *>();
        for (int mode = 0; mode < 3; ++mode) {
            chooseMode(mode);
            inspect(window.get(), mainMenus, QStringLiteral("main window, mode %1").arg(mode));
        }
        // Back to the first mode, with the disclaimer over it. It has to be agreed to again before
        // the walk goes on, as the steps after it work in the ordinary main window.
        chooseMode(0);
        window->mnuHelpDisclaimClick(nullptr);
        inspect(window.get(), {}, QStringLiteral("main window with its disclaimer"));
        window->btnAgreeClick(nullptr);

        // The chart's print preview and its pages.
        press(Qt::Key_Tab);
        // The first function opens the preview and the second is given it while it is open. The
        // pages are read in that moment too, since they come from the one QRPrinter() that the
        // later previews also print through.
        EXPECT_TRUE(whileModal([this] { QTest::mouseClick(window->btnPrint, Qt::LeftButton); },
                               [&](QWidget *preview) {
                                   inspect(preview, {}, QStringLiteral("chart preview"));
                                   inspectPages(inspect, QStringLiteral("chart page"));
                               }));

        // A schedule with its terms and plans, a change, and its print preview.
        TfrmSchedule *s = centreSchedule();
        ASSERT_NE(s, nullptr);
        s->btnPlans->click();
        EXPECT_TRUE(s->pnlTerms->isVisible());
        LoanChanges changes;
        // Two kinds of change, so that the list has a row of each to show: the lump sum fills the
        // third field and leaves the fourth at 0, the change of rate does the reverse.
        changes.List.push_back({LoanChangeKind::LumpSum, {2028, 1, 31}, 500'000, 0});
        changes.List.push_back({LoanChangeKind::RateChange, {2030, 1, 31}, 0, 7'000'000'000});
        s->lstChanges->setChanges(changes);
        // Lets pending layout and paint events run, so that `inspect` sees the window as the user
        // would after the change.
        QApplication::processEvents();
        inspect(s, s->findChildren<QMenu *>(), QStringLiteral("schedule window"));
        EXPECT_TRUE(whileModal([s] { s->btnPrintClick(); }, [&](QWidget *preview) {
            inspect(preview, {}, QStringLiteral("schedule preview"));
            inspectPages(inspect, QStringLiteral("schedule page"));
        }));

        // The dialog of a change, for each kind.
        {
            ChangeDialog dialog(LoanChange {}, {}, s);
            dialog.show();
            // Follows the combo box's own count, so a kind added to the dialog later is walked
            // without a change here.
            for (int kind = 0; kind < dialog.cmbKind->count(); ++kind) {
                dialog.cmbKind->setCurrentIndex(kind);
                QApplication::processEvents();
                inspect(&dialog, {}, QStringLiteral("change dialog, kind %1").arg(kind));
            }
        }

        // Compare: alone it says why not; with a second loan the window opens.
        s->mnuFileCompareClick();
        TfrmSchedule *second = window->openSchedule(3, 6);
        ASSERT_NE(second, nullptr);
        s->mnuFileCompareClick();
        for (auto *compare : window->findChildren<TfrmCompare *>()) {
            inspect(compare, {}, QStringLiteral("compare window"));
            EXPECT_TRUE(whileModal([compare] { compare->btnPrint->click(); },
                                   [&](QWidget *preview) {
                                       inspect(preview, {}, QStringLiteral("comparison preview"));
                                       inspectPages(inspect, QStringLiteral("comparison page"));
                                   }));
        }

        // Refinancing the loan, in a window of its own.
        s->mnuFileRefinanceClick();
        QApplication::processEvents();
        QSet<TfrmRefinance *> refinancing;
        // The refinance window is a window of its own, so it is looked for among the application's
        // top-level widgets. Only visible ones count; a hidden one left from before would upset
        // the expected number of 1.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *refinance = qobject_cast<TfrmRefinance *>(top);
                refinance && refinance->isVisible())
                refinancing.insert(refinance);
        EXPECT_EQ(refinancing.size(), 1);
        for (TfrmRefinance *refinance : refinancing)
            inspect(refinance, {}, QStringLiteral("refinance window"));

        // The close question, as its message box.
        TfrmSchedule::setCloseQuestion({});
        typeExtra(s, QStringLiteral("100"));
        EXPECT_TRUE(whileModal([s] { s->close(); }, [&](QWidget *box) {
            inspect(box, {}, QStringLiteral("close question"));
        }));

        // The about box and the help viewer.
        {
            // Opened with show(), which returns at once, so no modal helper is needed; the end of
            // the block destroys the box before the help viewer opens.
            TAboutBox about;
            about.show();
            inspect(&about, {}, QStringLiteral("about box"));
        }
        window->mnuHelpContentsClick(nullptr);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *help = qobject_cast<HelpViewer *>(top); help && help->isVisible())
                inspect(help, {}, QStringLiteral("help viewer"));

        // A message as its box shows it.
        SetInfoMessageHook({});
        // The text is put between the marks by hand, because it does not pass through tr(). The
        // pseudo-language test then takes it out as translated and judges only what the box adds
        // itself, such as its title and button.
        EXPECT_TRUE(whileModal([] { ShowInfoMessage(openMark() + QStringLiteral("x") + closeMark()); },
                               [&](QWidget *box) { inspect(box, {}, QStringLiteral("message")); }));
    }

    void inspectPages(const std::function<void(QWidget *, const QList<QMenu *> &, const QString &)> &,
                      const QString &where)
    {
        // Printed items are not widgets, so their texts are gathered in pageTexts instead of being
        // handed to `inspect`. Pages count from 1, and each text is labelled with its page and
        // item, as in "chart page 1 " followed by the item's name.
        for (int page = 1; page <= QRPrinter().pageCount(); ++page)
            for (const TQRPageItem &item : QRPrinter().page(page).items)
                if (item.kind == TQRPageItem::Kind::Text)
                    pageTexts.push_back({where + QStringLiteral(" %1 ").arg(page) + item.name,
                                         item.text});
    }

    // Grows during walk() and is complete only when walk() has returned, so a test reads it
    // afterwards.
    std::vector<ShownText> pageTexts;
};

class PseudoLanguageTest : public WindowWalk
{
protected:
    void SetUp() override
    {
        // Qt asks the translator installed last first. The pseudo-translator therefore comes after
        // English and answers for each text it knows; for the rest it returns a null string and Qt
        // goes on to the English one. Both must be in place before the fixture builds the main
        // window, whose words would otherwise lack the marks.
        m_language = std::make_unique<LanguageScope>(QStringLiteral("en"));
        m_pseudo = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(m_pseudo.get());
        WindowWalk::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the windows go first, while the translators they may still ask
        // exist; the translator is then taken out of the application before it is destroyed.
        WindowWalk::TearDown();
        QCoreApplication::removeTranslator(m_pseudo.get());
        m_pseudo.reset();
        m_language.reset();
    }

    std::unique_ptr<LanguageScope> m_language;
    std::unique_ptr<PseudoTranslator> m_pseudo;
};

TEST_F(PseudoLanguageTest, EveryShownTextWentThroughTranslation)
{
    // A set, so a text met twice in the same place is reported once and the failures come out in a
    // fixed order.
    std::set<std::string> untranslated;
    auto check = [&](const QString &where, const QString &text) {
        // The help viewer lists the titles and keywords of the help pages, which are translated
        // as whole pages, not text by text.
        static const QRegularExpression helpPages(
            QStringLiteral("HelpContents|HelpIndex|HelpBrowser"));
        if (where.contains(helpPages))
            return;
        // For "⟦Balance⟧ due 2027" the marked part is dropped, "due" is left as a word and the
        // whole text is reported. A text of digits, signs or single letters leaves no word and
        // passes.
        if (const QStringList words = englishWords(text); !words.isEmpty())
            untranslated.insert(where.toStdString() + ": \"" + text.toStdString() + "\"");
    };
    walk([&](QWidget *w, const QList<QMenu *> &menus, const QString &state) {
        for (const ShownText &t : shownTexts(w))
            check(state + QStringLiteral(": ") + t.where, t.text);
        // A closed menu shows nothing on the window, so the texts of its actions are collected
        // directly, without opening it.
        for (QMenu *menu : menus) {
            std::vector<ShownText> texts;
            addActions(texts, nameOf(menu), menu->actions());
            for (const ShownText &t : texts)
                check(state + QStringLiteral(": ") + t.where, t.text);
        }
    });
    for (const ShownText &t : pageTexts)
        check(t.where, t.text);
    for (const QString &message : messages)
        check(QStringLiteral("message"), message);
    // Guards the loop above: had the walk given no message, that loop would pass without having
    // checked anything.
    EXPECT_FALSE(messages.isEmpty());
    for (const std::string &line : untranslated)
        ADD_FAILURE() << "not translated: " << line;
}

class AcceleratorTest : public WindowWalk, public testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        // Installed before the fixture builds the main window, which takes its words as it is
        // built. If the language is missing, the fatal failure here makes gtest skip the test's
        // body, so no walk starts without a window.
        m_language = std::make_unique<LanguageScope>(QLatin1String(GetParam()));
        ASSERT_TRUE(m_language->installed());
        WindowWalk::SetUp();
    }
    void TearDown() override
    {
        WindowWalk::TearDown();
        m_language.reset();
    }
    std::unique_ptr<LanguageScope> m_language;
};

TEST_P(AcceleratorTest, NoMenuOrWindowUsesALetterTwice)
{
    std::set<std::string> clashes;
    walk([&](QWidget *w, const QList<QMenu *> &menus, const QString &state) {
        for (const AcceleratorScope &scope : acceleratorScopes(w, menus)) {
            // Maps each accelerator to the first text that uses it, anew for each scope, so the
            // same letter may serve in two different menus.
            std::map<int, QString> seen;
            for (const QString &text : scope.texts) {
                const int key = acceleratorOf(text);
                if (!key)
                    continue;
                // emplace() leaves an existing entry alone and says so through `fresh`. With
                // "&Save" and then "&Summary", the second finds the first in place and both are
                // named; a third text with that letter is again paired with "&Save".
                if (auto [it, fresh] = seen.emplace(key, text); !fresh)
                    clashes.insert(state.toStdString() + ", " + scope.name.toStdString() + ": \""
                                   + it->second.toStdString() + "\" and \"" + text.toStdString()
                                   + "\"");
            }
        }
    });
    for (const std::string &clash : clashes)
        ADD_FAILURE() << "one accelerator twice: " << clash;
}

INSTANTIATE_TEST_SUITE_P(Languages, AcceleratorTest, testing::Values("en", "de", "fr"),
                         [](const testing::TestParamInfo<const char *> &test) {
                             return std::string(test.param);
                         });

// ---------------------------------------------------------------------------------------------
// Room for the words of each language

// The text `w` shows, as the widget draws it (without its accelerator's "&").
QString drawnText(const QWidget *w)
{
    QString text;
    // Rich text gives an empty string, since plain font metrics cannot measure markup; the callers
    // then leave such a label out. Widgets other than labels and buttons come back empty as well.
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
            ? QString()
            : label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    // The pairs are set aside as a control character before the single "&" are removed, then put
    // back as one: "Save && &Close" becomes "Save & Close". Removing first would lose the
    // ampersand that is really drawn.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Where a text of `label` stands inside it, in its parent's coordinates.
QRect textRect(const QLabel *label)
{
    const QString text = drawnText(label);
    const QFontMetrics fm(label->font());
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
    // As wide as the longest line and one line height for each line, so "a\nb" counts as two
    // lines. The size is not limited to the label: aligned inside it, a text too long sticks out
    // on the side where it would be cut.
    QSize size;
    for (const QString &line : text.split(u'\n'))
        size.setWidth(std::max(size.width(), fm.horizontalAdvance(line)));
    size.setHeight(fm.height() * int(text.count(u'\n') + 1));
    const QRect at
        = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inside);
    return at.translated(label->pos());
}

// What in `window` shows its text cut off: a label narrower or lower than its text, a button
// smaller than its text needs, a text that leaves its parent, two texts on top of each other.
QStringList cutTexts(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A dialog that is a child of this window is found by findChildren() too, but has its own
        // window() and is left out here.
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        // Inside a scrolling view the user scrolls to a text.
        if (w->parentWidget()
            && w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport"))
            continue;
        // A field narrower than the text it holds (a date) hides part of it.
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->text().isEmpty()) {
            // The style is asked for the room inside the frame, less the text margins, because
            // that depends on the platform's style and not only on the field's width.
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth = edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
            const QRect room = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
            // Qt's line edit keeps 2 pixels each side of its text.
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 4;
            if (needed > room.width())
                found << nameOf(edit) + QStringLiteral(" \"") + edit->text()
                        + QStringLiteral("\": needs %1 wide, has %2").arg(needed).arg(room.width());
        }
        const QString text = drawnText(w);
        if (text.trimmed().isEmpty())
            continue;
        const QString where = nameOf(w) + QStringLiteral(" \"") + text + QStringLiteral("\"");
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QRect inside = label->contentsRect();
            // textRect() measures unbroken lines and is no use for a label that wraps. Its height
            // at the present width is compared instead, and the `continue` below keeps it from the
            // checks meant for plain labels.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    found << where + QStringLiteral(": wraps onto more lines than it has room for");
                // Its lines fill its box: no other text may stand there.
                for (QObject *sibling : label->parentWidget()->children()) {
                    auto *other = qobject_cast<QLabel *>(sibling);
                    if (other && other != label && other->isVisibleTo(window)
                        && !drawnText(other).trimmed().isEmpty()
                        && label->geometry().intersects(other->wordWrap() ? other->geometry()
                                                                          : textRect(other)))
                        found << where + QStringLiteral(": runs into ") + nameOf(other);
                }
                continue;
            }
            // The one pixel of grace applies to the height alone: in a box 20 high a text of 21
            // passes and one of 22 is reported, while a single pixel too much in width is already
            // a failure.
            const QRect at = textRect(label);
            if (at.width() > inside.width() || at.height() > inside.height() + 1)
                found << where
                        + QStringLiteral(": needs %1 x %2, has %3 x %4")
                              .arg(at.width())
                              .arg(at.height())
                              .arg(inside.width())
                              .arg(inside.height());
            // A label clips its text, so only the part inside the label's own box is looked for in
            // the parent. Both rectangles are in the parent's coordinates, as textRect() returns
            // them.
            if (QWidget *parent = label->parentWidget();
                parent && !parent->rect().contains(at.intersected(label->geometry())))
                found << where + QStringLiteral(": runs out of ") + nameOf(parent);
            for (QObject *sibling : label->parentWidget()->children()) {
                // A text that runs under a field, a button or a group is cut by it.
                auto *control = qobject_cast<QWidget *>(sibling);
                // Children can also be layouts and other objects that are not widgets, for which
                // `control` is null. Testing isControl first keeps them from being dereferenced.
                const bool isControl = qobject_cast<QLineEdit *>(sibling)
                    || qobject_cast<QAbstractButton *>(sibling)
                    || qobject_cast<QComboBox *>(sibling) || qobject_cast<TRadioGroup *>(sibling)
                    || qobject_cast<QAbstractItemView *>(sibling);
                if (isControl && control->isVisibleTo(window)
                    && control->geometry().intersects(textRect(label)))
                    found << where + QStringLiteral(": runs under ") + nameOf(control);
                auto *other = qobject_cast<QLabel *>(sibling);
                // Wrapping labels are passed over because the loop reports such a meeting when it
                // comes to the wrapping label itself.
                if (!other || other == label || !other->isVisibleTo(window)
                    || drawnText(other).trimmed().isEmpty() || other->wordWrap())
                    continue;
                // Both labels of a pair get their turn in the outer loop; comparing the pointers
                // reports the pair once. Only the visible parts count, so texts that would meet
                // outside their boxes are no clash.
                if (textRect(label)
                        .intersected(label->geometry())
                        .intersects(textRect(other).intersected(other->geometry()))
                    && label < other)
                    found << where + QStringLiteral(": runs into ") + nameOf(other);
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // The width the text needs; a designed height stays the designer's.
            const QFontMetrics fm(button->font());
            int needed = button->sizeHint().width();
            // For radio buttons and check boxes the need is added up from its parts: an indicator
            // of 16, a spacing of 6 and a text of 80 make 102. Other buttons keep the width of
            // their size hint.
            if (qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button)) {
                const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
                QStyle *style = button->style();
                needed = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : QStyle::PM_IndicatorWidth,
                                            nullptr, button)
                    + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                               : QStyle::PM_CheckBoxLabelSpacing,
                                         nullptr, button)
                    + fm.horizontalAdvance(text);
            }
            if (button->width() < needed)
                found << where
                        + QStringLiteral(": needs %1 wide, has %2")
                              .arg(needed)
                              .arg(button->width());
        }
    }
    return found;
}

class TranslatedLayoutTest : public WindowWalk, public testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        m_language = std::make_unique<LanguageScope>(QLatin1String(GetParam()));
        ASSERT_TRUE(m_language->installed());
        WindowWalk::SetUp();
    }
    void TearDown() override
    {
        WindowWalk::TearDown();
        m_language.reset();
    }
    std::unique_ptr<LanguageScope> m_language;
};

TEST_P(TranslatedLayoutTest, NoTextIsCutOff)
{
    std::set<std::string> cut;
    walk([&](QWidget *w, const QList<QMenu *> &, const QString &state) {
        for (const QString &problem : cutTexts(w))
            cut.insert(state.toStdString() + ": " + problem.toStdString());
        // At the normal scale a window's least size fits the small screen of the tests
        // (800 x 600) with the margin the schedule window keeps from its edges, as it does in
        // English; at twice the scale that screen is too small for any language.
        const QRect area = w->screen()->availableGeometry();
        // On a screen 800 wide the limit is 780, so a window that cannot shrink below 781 is
        // reported, even if none of its texts is cut.
        if (w->devicePixelRatioF() == 1 && w->minimumSizeHint().width() > area.width() - 20)
            cut.insert(state.toStdString() + ": " + nameOf(w).toStdString() + " needs "
                       + std::to_string(w->minimumSizeHint().width())
                       + " pixels across, the screen has " + std::to_string(area.width()));
    });
    // Reported only after the whole walk and without stopping, so one run lists the problems of
    // all the windows it reached.
    for (const std::string &problem : cut)
        ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLayoutTest, testing::Values("en", "de", "fr"),
                         [](const testing::TestParamInfo<const char *> &test) {
                             return std::string(test.param);
                         });

} // namespace
