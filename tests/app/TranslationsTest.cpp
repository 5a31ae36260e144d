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
#include "HelpViewer.h"
#include "Preview.h"
#include "QuickReport.h"
#include "Qrchart.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>

using namespace translationfiles;
using namespace windowtexts;

namespace {

// ---------------------------------------------------------------------------------------------
// The .ts files

QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?[1-9n]"));
    QStringList found;
    for (const auto &m : re.globalMatch(text))
        found << m.captured().remove(u'L');
    found.sort();
    found.removeDuplicates();
    return found;
}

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

class TsFileTest : public testing::TestWithParam<QString>
{ };

TEST(TsFiles, AreThereForEachLanguageOfTheWindowAndTheCore)
{
    const QStringList files = tsFiles();
    for (const char *name : {"ratemesh_de.ts", "ratemesh_fr.ts", "ratemesh_en.ts"})
        EXPECT_TRUE(files.contains(QLatin1String(name))) << name;
    for (const QString &file : files)
        EXPECT_FALSE(read(file).messages.empty()) << file.toStdString();
}

TEST_P(TsFileTest, HasNoUnfinishedVanishedOrObsoleteEntry)
{
    const TsFile ts = read(GetParam());
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    for (const Message &m : ts.messages) {
        EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << describe(m).toStdString();
        for (const QString &form : m.forms)
            EXPECT_FALSE(form.isEmpty()) << "empty translation: " << describe(m).toStdString();
    }
}

TEST_P(TsFileTest, TranslationsKeepThePlaceholdersAcceleratorAndSurroundingSpaces)
{
    const TsFile ts = read(GetParam());
    static const QRegularExpression edges(QStringLiteral("^(\\s*).*?(\\s*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const Message &m : ts.messages) {
        if (m.forms.isEmpty())
            continue;
        const auto sourceEdges = edges.match(m.source);
        for (qsizetype i = 0; i < m.forms.size(); ++i) {
            const QString &form = m.forms[i];
            // A singular form may leave the count out ("un an"); the last form has them all.
            QStringList wanted = placeholders(m.source);
            QStringList got = placeholders(form);
            if (m.numerus && i + 1 < m.forms.size()) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            EXPECT_EQ(got, wanted) << describe(m).toStdString() << " -> " << form.toStdString();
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
        if (m.numerus)
            EXPECT_EQ(m.forms.size(), 2) << describe(m).toStdString();
    }
}

TEST_P(TsFileTest, EnglishFileHoldsOnlyPluralForms)
{
    const TsFile ts = read(GetParam());
    if (!ts.language.startsWith(QLatin1String("en")))
        GTEST_SKIP() << "a translation";
    for (const Message &m : ts.messages)
        EXPECT_TRUE(m.numerus) << describe(m).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, TsFileTest, testing::ValuesIn(tsFiles().toVector()),
                         [](const testing::TestParamInfo<QString> &info) {
                             QString name = info.param;
                             return name.remove(QStringLiteral(".ts")).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// The language from the environment

struct LanguageCase
{
    const char *name;
    std::map<QString, QString> variables;
    const char *expected;
};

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
    QProcessEnvironment environment;
    for (const auto &[name, value] : GetParam().variables)
        environment.insert(name, value);
    EXPECT_EQ(UiLanguage(environment), QLatin1String(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environment, UiLanguageTest, testing::ValuesIn(languageCases),
                         [](const testing::TestParamInfo<LanguageCase> &info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The windows

// Leaves the process as the other tests expect it: no translators, the core in English.
class LanguageScope
{
public:
    explicit LanguageScope(const QString &language) { m_installed = InstallTranslations(language); }
    ~LanguageScope() { InstallTranslations(QString()); }
    bool installed() const { return m_installed; }

private:
    bool m_installed = false;
};

class TranslatedWindowTest : public ScheduleWindowTest
{ };

TEST_F(TranslatedWindowTest, GermanWindowKeepsTheNumbersOfTheLocale)
{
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

TEST_F(TranslatedWindowTest, EnglishPluralsComeFromTheEnglishTranslation)
{
    LanguageScope english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    EXPECT_EQ(TQRPaymentChart::tr("%1 years", "term of the loan", 1).arg(1), QStringLiteral("1 year"));
    EXPECT_EQ(TQRPaymentChart::tr("%1 years", "term of the loan", 30).arg(30),
              QStringLiteral("30 years"));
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
    void walk(const std::function<void(QWidget *, const QList<QMenu *> &, const QString &)> &inspect)
    {
        // The main window in each mode, with its menus, then with its disclaimer.
        const QList<QMenu *> mainMenus = window->findChildren<QMenu *>();
        for (int mode = 0; mode < 3; ++mode) {
            chooseMode(mode);
            inspect(window.get(), mainMenus, QStringLiteral("main window, mode %1").arg(mode));
        }
        chooseMode(0);
        window->mnuHelpDisclaimClick(nullptr);
        inspect(window.get(), {}, QStringLiteral("main window with its disclaimer"));
        window->btnAgreeClick(nullptr);

        // The chart's print preview and its pages.
        press(Qt::Key_Tab);
        EXPECT_TRUE(whileModal([this] { QTest::mouseClick(window->btnPrint, Qt::LeftButton); },
                               [&](QWidget *preview) {
                                   inspect(preview, {}, QStringLiteral("chart preview"));
                                   inspectPages(inspect, QStringLiteral("chart page"));
                               }));

        // A schedule with its terms and plans, a change, and its print preview.
        TfrmSchedule *s = centreSchedule();
        ASSERT_NE(s, nullptr);
        s->btnPlansClick();
        LoanChanges changes;
        changes.List.push_back({LoanChangeKind::LumpSum, {2028, 1, 31}, 500'000, 0});
        changes.List.push_back({LoanChangeKind::RateChange, {2030, 1, 31}, 0, 7'000'000'000});
        s->lstChanges->setChanges(changes);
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
            for (int kind = 0; kind < dialog.cmbKind->count(); ++kind) {
                dialog.cmbKind->setCurrentIndex(kind);
                inspect(&dialog, {}, QStringLiteral("change dialog, kind %1").arg(kind));
            }
        }

        // Compare: alone it says why not; with a second loan the window opens.
        s->mnuFileCompareClick();
        TfrmSchedule *second = window->openSchedule(3, 6);
        ASSERT_NE(second, nullptr);
        s->mnuFileCompareClick();
        for (auto *compare : window->findChildren<TfrmCompare *>())
            inspect(compare, {}, QStringLiteral("compare window"));

        // The close question, as its message box.
        TfrmSchedule::setCloseQuestion({});
        typeExtra(s, QStringLiteral("100"));
        EXPECT_TRUE(whileModal([s] { s->close(); }, [&](QWidget *box) {
            inspect(box, {}, QStringLiteral("close question"));
        }));

        // The about box and the help viewer.
        {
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
        EXPECT_TRUE(whileModal([] { ShowInfoMessage(openMark() + QStringLiteral("x") + closeMark()); },
                               [&](QWidget *box) { inspect(box, {}, QStringLiteral("message")); }));
    }

    void inspectPages(const std::function<void(QWidget *, const QList<QMenu *> &, const QString &)> &,
                      const QString &where)
    {
        for (int page = 1; page <= QRPrinter().pageCount(); ++page)
            for (const TQRPageItem &item : QRPrinter().page(page).items)
                if (item.kind == TQRPageItem::Kind::Text)
                    pageTexts.push_back({where + QStringLiteral(" %1 ").arg(page) + item.name,
                                         item.text});
    }

    std::vector<ShownText> pageTexts;
};

class PseudoLanguageTest : public WindowWalk
{
protected:
    void SetUp() override
    {
        m_language = std::make_unique<LanguageScope>(QStringLiteral("en"));
        m_pseudo = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(m_pseudo.get());
        WindowWalk::SetUp();
    }
    void TearDown() override
    {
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
    std::set<std::string> untranslated;
    auto check = [&](const QString &where, const QString &text) {
        if (const QStringList words = englishWords(text); !words.isEmpty())
            untranslated.insert(where.toStdString() + ": \"" + text.toStdString() + "\"");
    };
    walk([&](QWidget *w, const QList<QMenu *> &menus, const QString &state) {
        for (const ShownText &t : shownTexts(w))
            check(state + QStringLiteral(": ") + t.where, t.text);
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
    EXPECT_FALSE(messages.isEmpty());
    for (const std::string &line : untranslated)
        ADD_FAILURE() << "not translated: " << line;
}

class AcceleratorTest : public WindowWalk, public testing::WithParamInterface<const char *>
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

TEST_P(AcceleratorTest, NoMenuOrWindowUsesALetterTwice)
{
    std::set<std::string> clashes;
    walk([&](QWidget *w, const QList<QMenu *> &menus, const QString &state) {
        for (const AcceleratorScope &scope : acceleratorScopes(w, menus)) {
            std::map<int, QString> seen;
            for (const QString &text : scope.texts) {
                const int key = acceleratorOf(text);
                if (!key)
                    continue;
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
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

} // namespace
