// SPDX-License-Identifier: MIT
// One table of loans whose schedule reads the same in every view: the window's summary and
// table, the chart's read-out, Copy (TSV and HTML), the CSV file, the printed pages and the
// tool's text, tsv and csv, in en_US, de_DE and fr_FR.
//
// Each view is compared with the others; a few figures of each loan are checked against values
// worked out apart from the program (exact arithmetic, each month's interest rounded half away
// from zero to the cent).
#include "DateEdit.h"
#include "InfoMessage.h"
#include "NumberFormat.h"
#include "QuickReport.h"
#include "ScheduleChart.h"
#include "ScheduleModel.h"
#include "ScheduleLoans.h"
#include "ScheduleReport.h"
#include "ScheduleWindow.h"
#include "ToolRun.h"
#include "UserDateFormat.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

using testloans::loan;
using tooltest::runTool;
using tooltest::ToolRun;

struct LoanCase
{
    const char *name;
    ScheduleInputs loan;
    /// Lines of the summary ("Caption: value") and pieces of the notice, in en_US.
    std::vector<std::string> summary;
    std::vector<std::string> notice;
};

const LoanCase loanCases[] = {
    {"Worked",
     loan(100'000'00, 8'750'000'000, 30, 786'70),
     {"Interest rate: 8.75%", "Payments: 360", "Total paid: $283,212.97",
      "Total interest: $183,212.97"},
     {}},
    {"WorkedWithExtra",
     loan(100'000'00, 8'750'000'000, 30, 786'70, 200'00),
     {"Payments: 185", "Total paid: $182,424.73", "Total interest: $82,424.73",
      "Payments saved: 14 years and 7 months", "Interest saved: $100,788.24"},
     {}},
    {"ZeroRate",
     loan(12'000'00, 0, 10, 100'00),
     {"Interest rate: 0%", "Payments: 120", "Total interest: $0.00", "Total paid: $12,000.00"},
     {}},
    // Under a negative rate the extra payment forgoes interest the lender would have paid.
    {"NegativeRate",
     loan(1'200'00, -12'000'000'000, 1, 100'00, 100'00),
     {"Interest rate: -12%", "Payments: 6"},
     {}},
    {"Balloon",
     loan(10'000'00, 12'000'000'000, 1, 50'00),
     {"Payments: 12", "Total paid: $11,234.13"},
     {"The payment does not cover the interest", "$10,684.13"}},
    {"PaymentThatRepaysNothing",
     loan(1'470'51, 21'795'000'000, 39, 26'71),
     {"Payments: 468", "Total paid: $13,970.79"},
     {"repays nothing of the loan", "$1,497.22"}},
    {"NineHundredNinetyNineYears",
     loan(100'000'00, 8'750'000'000, 999, 730'00),
     {"Term: 999 years", "Monthly payment: $730.00"},
     {}},
    // 100.00 at 12 % paying 0.01 for 288 years: the balloon nears 2^63 cents.
    {"Balloon288Years",
     loan(100'00, 12'000'000'000, 288, 1),
     {"Payments: 3,456"},
     {"$85,166,430,750,490,834.15"}},
    {"LargestLoan",
     loan(9'000'000'000'000'000, 0, 1, 7'500'000'000'000'00),
     {"Loan amount: $90,000,000,000,000.00", "Monthly payment: $7,500,000,000,000.00",
      "Total paid: $90,000,000,000,000.00"},
     {}},
};

struct LocaleCase
{
    const char *name;
    const char *posix;
    const char *qt;
};

void PrintTo(const LoanCase &c, std::ostream *os)
{
    *os << c.name;
}

void PrintTo(const LocaleCase &c, std::ostream *os)
{
    *os << c.name;
}

const LocaleCase localeCases[] = {
    {"en_US", "en_US.UTF-8", "en_US"},
    {"de_DE", "de_DE.UTF-8", "de_DE"},
    {"fr_FR", "fr_FR.UTF-8", "fr_FR"},
};

std::string plainCents(Cents c)
{
    return FormatPlainCents(c);
}

std::vector<std::string> toolArgs(const ScheduleInputs &in, const char *format)
{
    const std::string rate = ScheduleRateText(in.Rate, NumberFormat::unitedStates());
    return {"--schedule",
            "--loan",
            plainCents(in.Amount),
            "--years",
            std::to_string(in.Years),
            "--rate",
            rate.substr(0, rate.size() - 1),
            "--payment",
            plainCents(in.Payment),
            "--extra",
            plainCents(in.Extra),
            "--first-payment",
            FormatIsoDate(in.FirstPayment),
            "--format",
            format};
}

QStringList split(const QString &text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

// The cells of an aligned text line: two spaces or more apart (amounts hold single spaces).
QStringList cellsOfAlignedLine(const QString &line)
{
    return line.split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts);
}

// The texts of one printed page: summary lines, notice lines, and the table's lines, each the
// texts of its cells from left to right.
struct PrintedPage
{
    QStringList summary;
    QStringList notice;
    std::vector<QStringList> lines;
};

PrintedPage printedPage(const TQRPage &page)
{
    PrintedPage p;
    std::map<int, std::map<double, QString>> rows;
    for (const TQRPageItem &item : page.items) {
        if (item.kind != TQRPageItem::Kind::Text)
            continue;
        if (item.name.startsWith(QLatin1String("lblSummary")))
            p.summary << item.text;
        else if (item.name.startsWith(QLatin1String("lblNotice")))
            p.notice << item.text;
        else if (item.name.startsWith(QLatin1String("lbl"))
                 && !item.name.startsWith(QLatin1String("lblHead")) && !item.text.isEmpty()
                 && item.name != QLatin1String("lblTitle") && item.name != QLatin1String("lblLoan")
                 && item.name != QLatin1String("lblProgram")
                 && item.name != QLatin1String("lblPage"))
            rows[int(item.rect.top())][item.rect.left()] = item.text;
    }
    for (const auto &[top, cells] : rows) {
        QStringList texts;
        for (const auto &[left, text] : cells)
            texts << text;
        p.lines.push_back(texts);
    }
    return p;
}

QStringList modelRow(const ScheduleModel &model, const QModelIndex &index)
{
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.index(index.row(), c, index.parent()).data().toString();
    return texts;
}

QStringList withoutEmpty(QStringList texts)
{
    texts.removeAll(QString());
    return texts;
}

class ScheduleCrossView : public testing::TestWithParam<std::tuple<LoanCase, LocaleCase>>
{
protected:
    void SetUp() override
    {
        SetInfoMessageHook([this](const QString &text) { messages << text; });
        TfrmSchedule::setFileChooser([this](QWidget *, const QString &) { return csvFile; });
    }
    void TearDown() override
    {
        TfrmSchedule::setFileChooser({});
        SetInfoMessageHook({});
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    QStringList messages;
    QString csvFile;
};

TEST_P(ScheduleCrossView, EveryViewReadsTheSame)
{
    const LoanCase &c = std::get<0>(GetParam());
    const LocaleCase &l = std::get<1>(GetParam());
    const NumberFormat format = ReadNumberFormat(l.posix);
    if (std::string(l.name) != "en_US" && format.CurrencySymbol != "\u20ac")
        GTEST_SKIP() << l.posix << " is not installed";
    QLocale::setDefault(QLocale(QString::fromLatin1(l.qt)));
    const bool american = std::string(l.name) == "en_US";

    std::unique_ptr<TfrmSchedule> s(new TfrmSchedule(c.loan, format, nullptr));
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    const ScheduleDocument &d = s->document();

    // The window's summary: "Caption: value" for every figure it shows.
    QStringList window;
    for (QLabel *caption : s->findChildren<QLabel *>()) {
        if (!caption->objectName().endsWith(QLatin1String("Caption"))
            || !caption->isVisibleTo(s.get()))
            continue;
        const QString name = caption->objectName().chopped(7);
        auto *figure = s->findChild<QLabel *>(name);
        QString captionText = caption->text();
        captionText.remove(QLatin1Char('&'));
        if (figure)
            window << captionText + QLatin1Char(' ') + figure->text();
    }
    // The printed first page.
    TQRSchedule report;
    report.setDocument(std::make_shared<const ScheduleDocument>(d));
    TQRPrinter store;
    report.prepare(store, QSizeF(768, 1008));
    ASSERT_GE(store.pageCount(), 1);
    const PrintedPage first = printedPage(store.page(1));
    const PrintedPage last = printedPage(store.page(store.pageCount()));
    // The fields (first payment, extra) are controls of their own in the window; every figure
    // the window shows as text is on the page, worded the same.
    for (const QString &line : window)
        EXPECT_TRUE(first.summary.contains(line)) << line.toStdString();
    for (const std::string &expected : american ? c.summary : std::vector<std::string>())
        EXPECT_TRUE(first.summary.contains(QString::fromStdString(expected)))
            << expected << " in " << first.summary.join(QLatin1Char('|')).toStdString();

    // The notice: the window's label, the page's lines, the tool's text report.
    const QString notice = s->lblNotice->isVisibleTo(s.get()) ? s->lblNotice->text() : QString();
    EXPECT_EQ(first.notice.join(QLatin1Char(' ')), notice);
    for (const std::string &piece : american ? c.notice : std::vector<std::string>())
        EXPECT_TRUE(notice.contains(QString::fromStdString(piece))) << piece;
    EXPECT_EQ(notice.isEmpty(), c.notice.empty()) << notice.toStdString();

    // The table: the first month and the Total line on the page and in the window's tree.
    const ScheduleModel &model = *s->model();
    const QModelIndex firstYear = model.index(0, 0);
    const QStringList firstMonth = modelRow(model, model.index(0, 0, firstYear));
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines.front(), firstMonth);
    const QStringList firstYearRow = modelRow(model, firstYear);
    const QStringList totalLine = last.lines.back();
    EXPECT_EQ(totalLine.front(), QStringLiteral("Total"));

    // The chart's read-out of the first year: the tree's figures of that year.
    s->chtSchedule->setHighlightedYear(0);
    const QString readOut = s->chtSchedule->yearText();
    for (int column :
         {ScheduleModel::ColInterest, ScheduleModel::ColPrincipal, ScheduleModel::ColBalance})
        EXPECT_TRUE(readOut.contains(firstYearRow[column])) << readOut.toStdString();
    EXPECT_TRUE(
        readOut.startsWith(QStringLiteral("Year 1 (to ") + firstYearRow[1] + QLatin1Char(')')))
        << readOut.toStdString();

    // Copy and Save as CSV hold what the tool's tsv and csv hold, byte for byte.
    QApplication::clipboard()->clear();
    s->btnCopy->click();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    const ToolRun tsv = runTool(toolArgs(c.loan, "tsv"), l.posix);
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_EQ(mime->text().toStdString(), tsv.out);
    const QStringList tsvLines = split(mime->text(), QLatin1Char('\n'));
    const QString html = mime->html();
    for (const QString &line : {tsvLines.value(1), tsvLines.last()}) {
        QString row = QStringLiteral("<tr>");
        for (const QString &cell : line.split(QLatin1Char('\t')))
            row += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        EXPECT_TRUE(html.contains(row + QStringLiteral("</tr>"))) << row.toStdString();
    }
    QTemporaryDir dir;
    csvFile = dir.filePath(QStringLiteral("schedule.csv"));
    s->btnSaveCsv->click();
    QFile saved(csvFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const ToolRun csv = runTool(toolArgs(c.loan, "csv"), l.posix);
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(saved.readAll().toStdString(), csv.out);

    // The tool's text report: its amounts are the window's, its dates ISO dates. Its words are
    // in the window's language (this process's), whatever the locale of its numbers.
    const ToolRun text = runTool(toolArgs(c.loan, "text"), l.posix, {"LANGUAGE=en"});
    ASSERT_EQ(text.status, 0) << text.err;
    const QStringList toolText = QString::fromStdString(text.out).split(QLatin1Char('\n'));
    EXPECT_EQ(toolText.value(0), s->windowTitle());
    const QStringList toolFirst = cellsOfAlignedLine(toolText.value(3));
    ASSERT_EQ(toolFirst.size(), firstMonth.size()) << toolText.value(3).toStdString();
    EXPECT_EQ(toolFirst.mid(2), firstMonth.mid(2));
    EXPECT_EQ(toolFirst[1].toStdString(), FormatIsoDate(d.Result.Months.front().Date));
    const qsizetype totalAt = toolText.indexOf(QRegularExpression(QStringLiteral("Total {2,}.*")));
    ASSERT_GT(totalAt, 0);
    EXPECT_EQ(cellsOfAlignedLine(toolText[totalAt]), withoutEmpty(totalLine));
    // The last month, where the balloons and the largest amounts are.
    const QModelIndex lastYear = model.index(model.rowCount() - 1, 0);
    const QStringList lastMonth
        = modelRow(model, model.index(model.rowCount(lastYear) - 1, 0, lastYear));
    EXPECT_EQ(cellsOfAlignedLine(toolText[totalAt - 1]).mid(2), lastMonth.mid(2));
    EXPECT_EQ(last.lines.at(last.lines.size() - 3), lastMonth);
    // The summary: the page's lines, with the dates as ISO dates.
    ASSERT_FALSE(first.summary.isEmpty());
    const QString payoffShown = s->lblPayoff->text();
    const QString payoffIso = QString::fromStdString(FormatIsoDate(d.Result.Totals.Payoff));
    for (QString line : first.summary) {
        if (line.startsWith(QStringLiteral("First payment: ")))
            line = QStringLiteral("First payment: ")
                + QString::fromStdString(FormatIsoDate(c.loan.FirstPayment));
        line.replace(payoffShown, payoffIso);
        EXPECT_TRUE(toolText.contains(line)) << line.toStdString();
    }
    if (!notice.isEmpty()) {
        EXPECT_TRUE(toolText.contains(QString(notice).replace(payoffShown, payoffIso)))
            << text.out.substr(text.out.size() - 400);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Loans, ScheduleCrossView,
                         testing::Combine(testing::ValuesIn(loanCases),
                                          testing::ValuesIn(localeCases)),
                         [](const auto &p) {
                             return std::string(std::get<0>(p.param).name) + "_"
                                 + std::get<1>(p.param).name;
                         });

// The worked loan's figures in each convention, as the user's own regional settings write them.
TEST(ScheduleCrossViewLocales, WorkedLoanInEachConvention)
{
    struct Expected
    {
        const char *posix;
        const char *qt;
        const char *interest;
        const char *rate;
        const char *payoff;
    };
    const Expected cases[] = {
        {"en_US.UTF-8", "en_US", "$183,212.97", "8.75%", "12/31/2056"},
        {"de_DE.UTF-8", "de_DE", "183.212,97 \u20ac", "8,75%", "31.12.2056"},
        {"fr_FR.UTF-8", "fr_FR", "183\u202f212,97 \u20ac", "8,75%", "31/12/2056"},
    };
    for (const Expected &e : cases) {
        const NumberFormat format = ReadNumberFormat(e.posix);
        if (format.CurrencySymbol.empty())
            continue; // that locale is not installed
        QLocale::setDefault(QLocale(QString::fromLatin1(e.qt)));
        TfrmSchedule s(loan(100'000'00, 8'750'000'000, 30, 786'70), format, nullptr);
        s.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(s.lblTotalInterest->text(), QString::fromUtf8(e.interest)) << e.posix;
        EXPECT_EQ(s.lblRate->text(), QString::fromUtf8(e.rate)) << e.posix;
        EXPECT_EQ(s.lblPayoff->text(), QString::fromUtf8(e.payoff)) << e.posix;
    }
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

} // namespace

namespace {

// The printed summary on page 1, figure by figure: the loan with 200.00 extra each month from
// 1 January 2027 (figures worked out apart from the program).
TEST(SchedulePrintedSummary, PageOneFigureByFigure)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ScheduleInputs in = loan(100'000'00, 8'750'000'000, 30, 786'70, 200'00);
    in.FirstPayment = {2027, 1, 1};
    TQRSchedule report;
    report.setDocument(std::make_shared<const ScheduleDocument>(
        ScheduleDocument::build(in, NumberFormat::unitedStates(), UserDateFormat())));
    TQRPrinter store;
    report.prepare(store, QSizeF(768, 1008));
    ASSERT_GE(store.pageCount(), 1);
    std::map<QString, QString> texts;
    for (const TQRPageItem &item : store.page(1).items)
        if (item.kind == TQRPageItem::Kind::Text)
            texts[item.name] = item.text;
    EXPECT_EQ(texts["lblTitle"], QStringLiteral("Loan Schedule"));
    EXPECT_EQ(texts["lblLoan"], QStringLiteral("$100,000.00 at 8.75% for 30 years"));
    const QStringList expected = {
        "Loan amount: $100,000.00",
        "Interest rate: 8.75%",
        "Term: 30 years",
        "Monthly payment: $786.70",
        "First payment: 1/1/2027",
        "Extra each month: $200.00",
        "Payments: 185",
        "Last payment: 5/1/2042",
        "Total paid: $182,424.73",
        "Total interest: $82,424.73",
        "Payments saved: 14 years and 7 months",
        "Interest saved: $100,788.24",
    };
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(texts[QStringLiteral("lblSummary%1").arg(i + 1)], expected[i]) << i + 1;
    EXPECT_EQ(texts.count(QStringLiteral("lblSummary13")), 0u);
    EXPECT_EQ(texts.count(QStringLiteral("lblNotice1")), 0u);
    EXPECT_EQ(texts["lblProgram"], QString::fromStdString(ProgramTitle()));
    // The last page ends with the Total line: the sums of the payments, the interest, the
    // principal and the extra payments.
    std::vector<const TQRPageItem *> cells;
    for (const TQRPageItem &item : store.page(store.pageCount()).items)
        if (item.name == QLatin1String("lblNo"))
            cells.push_back(&item);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back()->text, QStringLiteral("Total"));
}

// A date the program writes is one it reads back: the first payment field stops where the
// term's last payment would pass 9999-12-31.
TEST(ScheduleFirstPaymentField, RangeEndsWhereTheLastPaymentIsTheLastDay)
{
    for (const auto &[years, latest] :
         {std::pair {30, QDate(9970, 1, 31)}, std::pair {999, QDate(9001, 1, 31)},
          std::pair {1, QDate(9999, 1, 31)}}) {
        // At 0 % paying 1.00 a month, the loan lasts the whole term.
        TfrmSchedule s(loan(Cents(years) * 12 * 100, 0, years, 100), NumberFormat::unitedStates(),
                       nullptr);
        s.setAttribute(Qt::WA_DeleteOnClose, false);
        const CivilDate last {latest.year(), latest.month(), latest.day()};
        EXPECT_EQ(s.edtFirstPayment->rules().latest(), last) << years;
        const QDate after = latest.addDays(1);
        s.edtFirstPayment->setText(
            s.edtFirstPayment->rules().format({after.year(), after.month(), after.day()}));
        EXPECT_EQ(s.edtFirstPayment->date(), s.inputs().FirstPayment) << "refused: " << years;
        s.edtFirstPayment->chooseDate(last);
        EXPECT_EQ(s.inputs().FirstPayment, last) << years;
        const CivilDate end = s.document().Result.Months.back().Date;
        EXPECT_EQ(QDate(end.Year, end.Month, end.Day), QDate(9999, 12, 31)) << years;
    }
}

} // namespace
