// SPDX-License-Identifier: MIT
// TfrmRefinance: "what if I refinance on a date", for the loan of a schedule window.
#include "RefinanceWindow.h"

#include "AccessibleParts.h"
#include "CoreText.h"
#include "ArialFont.h"
#include "DateEdit.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "FnpNumericEdit.h"
#include "HelpViewer.h"
#include "RefinanceText.h"
#include "Resources.h"
#include "ScheduleText.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

using windowparts::withColon;

using windowparts::named;

TFnpNumericEdit *numberField(QWidget *parent, const char *name, int decimals, double value,
                             const QString &accessible, const QString &description)
{
    auto *field = named(new TFnpNumericEdit(parent), QLatin1String(name));
    field->setFont(ArialFont(12));
    field->setLoading(true);
    field->setDecimals(decimals);
    field->setValue(value);
    field->setLoading(false);
    field->setMinimumWidth(
        QFontMetrics(field->font()).horizontalAdvance(QStringLiteral("0000000000.00")) + 12);
    field->setAccessibleName(accessible);
    field->setAccessibleDescription(description);
    return field;
}

// What the refinancing is worked out from, in words a reader of the copy recognises.
const char *const DateCaption = "Refinance on";
const char *const RateCaption = "New rate";
const char *const YearsCaption = "New term";
const char *const FeesCaption = "Fees";

} // namespace

TfrmRefinance::TfrmRefinance(const ScheduleInputs &loan, const NumberFormat &format,
                             const DateFormat &dates, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_loan(loan)
    , m_format(format)
    , m_dates(dates)
{
    setObjectName(QStringLiteral("frmRefinance"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ArialFont(12));
    setWindowTitle(tr("Refinance - ") + text(ScheduleLoanText(m_loan, m_format)));
    createComponents();
    MarkWindowAccessible(this, QAccessible::Window);
    // The terms and the figures are named groups, as the schedule window's summary is.
    for (const char *name : {"pnlTerms", "pnlResults"})
        MarkWidgetRole(findChild<QWidget *>(QLatin1String(name)), QAccessible::Grouping);
    reserveWidths();
    Recalculate();
    placeOnScreen();
}

void TfrmRefinance::arrange(int columns)
{
    for (auto [grid, pairs] : {std::pair {m_fieldGrid, &m_fieldPairs},
                               std::pair {m_figureGrid, &m_figurePairs}}) {
        for (const auto &[caption, value] : *pairs) {
            grid->removeWidget(caption);
            grid->removeWidget(value);
        }
        int i = 0;
        for (const auto &[caption, value] : *pairs) {
            grid->addWidget(caption, i / columns, i % columns * 2);
            grid->addWidget(value, i / columns, i % columns * 2 + 1);
            ++i;
        }
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->setColumnStretch(c, c == columns * 2 ? 1 : 0);
    }
}

void TfrmRefinance::placeOnScreen()
{
    QScreen *where = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    if (!where)
        return;
    const QRect area = where->availableGeometry();
    // Two pairs to a row where the screen has room for them, one where it has not.
    if (layout()->minimumSize().width() > area.width() - 40)
        arrange(1);
    layout()->activate();
    resize(sizeHint().boundedTo(area.size() - QSize(40, 60)).expandedTo(minimumSizeHint()));
    QRect frame(QPoint(), size());
    frame.moveCenter(area.center());
    move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

void TfrmRefinance::createComponents()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    lblLoan = named(new QLabel(text(ScheduleLoanText(m_loan, m_format)), this),
                    QStringLiteral("lblLoan"));
    lblLoan->setFont(ArialFont(12, true));
    layout->addWidget(lblLoan);

    // The new terms: each field with its caption, whose letter moves the focus there with Alt.
    auto *terms = named(new QFrame(this), QStringLiteral("pnlTerms"));
    terms->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    terms->setAccessibleName(tr("New terms"));
    auto *form = new QGridLayout(terms);
    form->setContentsMargins(8, 6, 8, 6);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(4);
    edtDate = named(new TDateEdit(terms), QStringLiteral("edtDate"));
    const DateTextRules rules = TDateEdit::userRules();
    edtDate->setRules(rules);
    edtDate->setDate(LocalToday());
    edtDate->setMinimumWidth(
        QFontMetrics(edtDate->font())
            .horizontalAdvance(rules.format(CivilDate {2028, 12, 28}) + QStringLiteral("00"))
        + 12);
    edtDate->setAccessibleName(tr("Day of refinancing"));
    edtDate->setAccessibleDescription(
        tr("The payments of the loan up to this day are made; the new loan lends what is owed "
           "then. ")
        + rules.howToType() + tr(" F4 opens a calendar."));
    edtRate = numberField(terms, "edtRate", 3, double(m_loan.Rate) / 1e9,
                          tr("New annual rate in percent"),
                          tr("The rate of the new loan"));
    edtYears = numberField(terms, "edtYears", 0, m_loan.Years,
                           tr("New term in years"),
                           tr("The new loan's term, 1 to 999 years"));
    edtFees = numberField(terms, "edtFees", 2, 0,
                          tr("Fees of refinancing"),
                          tr("Paid when the loan is refinanced, not borrowed"));
    const std::pair<QWidget *, QString> fields[] = {
        {edtDate, tr("Refinance &on:")},
        {edtRate, tr("New &rate (%):")},
        {edtYears, tr("New &term (years):")},
        {edtFees, tr("&Fees:")},
    };
    for (const auto &[field, caption] : fields) {
        auto *label = named(new QLabel(caption, terms),
                            QStringLiteral("lbl") + field->objectName().mid(3)
                                + QStringLiteral("Caption"));
        label->setBuddy(field);
        m_fieldPairs.emplace_back(label, field);
    }
    m_fieldGrid = form;
    layout->addWidget(terms);

    // What it does: a caption and a figure for each item, two pairs to a row.
    auto *results = named(new QFrame(this), QStringLiteral("pnlResults"));
    results->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    results->setAccessibleName(tr("Refinancing"));
    auto *grid = new QGridLayout(results);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    InstallLabelTextAccessible();
    const QFont bold = ArialFont(12, true);
    // The items' names and captions do not depend on the figures: those of any refinancing.
    Refinancing any;
    any.NewLoan = m_loan;
    for (const RefinanceSummaryItem &item : RefinanceSummary(any, m_format, m_dates)) {
        auto *caption = named(new QLabel(withColon(text(item.Caption)), results),
                              QStringLiteral("lbl") + text(item.Name) + QStringLiteral("Caption"));
        auto *value = named(new QLabel(results), QStringLiteral("lbl") + text(item.Name));
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MarkLabelAsText(value, text(item.Caption));
        caption->setBuddy(value);
        m_figures[item.Name] = {caption, value, text(item.Caption)};
        m_figurePairs.emplace_back(caption, value);
    }
    m_figureGrid = grid;
    arrange(2);
    layout->addWidget(results);

    lblNotice = named(new QLabel(this), QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    QPalette warn = lblNotice->palette();
    warn.setColor(QPalette::WindowText, QColor(160, 0, 0));
    lblNotice->setPalette(warn);
    MarkLabelAsText(lblNotice, QString(), QAccessible::AlertMessage);
    lblNotice->hide();
    layout->addWidget(lblNotice);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const QString &caption, const QString &tip) {
        auto *b = named(new QPushButton(caption, this), QLatin1String(name));
        b->setAutoDefault(false);
        b->setToolTip(tip);
        b->setAccessibleDescription(tip);
        return b;
    };
    btnCopy = button("btnCopy", tr("&Copy"),
                     tr("Copies the terms and the figures for a spreadsheet or a document "
                        "(Ctrl+Shift+C)"));
    btnHelp = button("btnHelp", tr("&Help"), tr("Help on refinancing (F1)"));
    btnClose = button("btnClose", tr("Close"), tr("Closes this window (Esc)"));
    buttons->addStretch(1);
    for (QPushButton *b : {btnCopy, btnHelp, btnClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    auto bind = [this](QPushButton *b, void (TfrmRefinance::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, b, handler] { RunGuarded(b, [&] { (this->*handler)(); }); });
    };
    bind(btnCopy, &TfrmRefinance::btnCopyClick);
    bind(btnHelp, &TfrmRefinance::btnHelpClick);
    bind(btnClose, &TfrmRefinance::btnCloseClick);
    auto shortcut = [this](const QKeySequence &keys, QPushButton *b) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, b, &QPushButton::click);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), btnCopy);
    shortcut(QKeySequence(Qt::Key_F1), btnHelp);
    shortcut(QKeySequence(Qt::Key_Escape), btnClose);

    for (TFnpNumericEdit *field : {edtRate, edtYears, edtFees}) {
        // Every change of the text, also the one OnChange leaves out (typing over a selection
        // that deletes to the very text the key then gives: "25" selected, then "0"), so that
        // the figures are always those of the fields. A paste is worked out once, when its
        // last character is in.
        const auto edited = [this, field] {
            if (!field->isPasting())
                RunGuarded(field, [this] { Recalculate(false); });
        };
        connect(field, &QLineEdit::textChanged, this, edited);
        connect(field, &TFnpNumericEdit::OnPasted, this, edited);
        // Leaving a field with terms that cannot be refinanced says why, aloud.
        connect(field, &TFnpNumericEdit::OnExit, this, [this, field] {
            RunGuarded(field, [this] {
                if (!m_refinancing)
                    Recalculate(true);
            });
        });
    }
    connect(edtDate, &TDateEdit::dateChanged, this,
            [this] { RunGuarded(edtDate, [this] { Recalculate(true); }); });
    connect(edtDate, &TDateEdit::dateRefused, this,
            [this](const QString &reason) { refuse(reason, true); });

    setTabOrder(edtDate, edtRate);
    setTabOrder(edtRate, edtYears);
    setTabOrder(edtYears, edtFees);
    setTabOrder(edtFees, btnCopy);
    setTabOrder(btnCopy, btnHelp);
    setTabOrder(btnHelp, btnClose);
}

QLabel *TfrmRefinance::figure(const std::string &name) const
{
    const auto found = m_figures.find(name);
    return found == m_figures.end() ? nullptr : found->second.value;
}

void TfrmRefinance::reserveWidths()
{
    // The figures keep their place as the terms change: each has room for the widest amount
    // this loan can show at the rates and terms people refinance at (everything the loan costs
    // without refinancing, either way round).
    const Schedule schedule = BuildSchedule(m_loan);
    const Cents most = std::max(
        {m_loan.Amount, schedule.Totals.Payments + schedule.Totals.Extra, schedule.RegularPayment});
    const QFontMetrics metrics(ArialFont(12, true));
    int width = 0;
    for (Cents c : {most, -most})
        width = std::max(width, metrics.horizontalAdvance(text(ScheduleMoneyText(c, m_format))));
    // The longest break-even: the last month of the longest term, in a two-digit month.
    Refinancing longest;
    longest.NewLoan = m_loan;
    longest.BreakEvenMonth = 999 * 12;
    longest.BreakEvenDate = CivilDate {2028, 12, 28};
    for (const RefinanceSummaryItem &item : RefinanceSummary(longest, m_format, m_dates))
        if (item.Name == "BreakEven")
            width = std::max(width, metrics.horizontalAdvance(text(item.Value)));
    for (const auto &[name, f] : m_figures)
        f.value->setMinimumWidth(width + 4);
}

RefinanceTerms TfrmRefinance::terms() const
{
    RefinanceTerms terms;
    terms.Date = edtDate->date();
    terms.Rate = NanoPercentFromValue(static_cast<long double>(edtRate->Value()));
    // Far beyond the term's range, the years stay an int for the check to refuse.
    const double years = edtYears->Value();
    terms.Years = years > 100'000 ? 100'000 : years < -100'000 ? -100'000 : int(std::lround(years));
    terms.Fees = CentsFromValue(static_cast<long double>(edtFees->Value()));
    return terms;
}

void TfrmRefinance::Recalculate(bool tell)
{
    try {
        m_refinancing = Refinance(m_loan, terms());
    } catch (const EMathError &) {
        refuse(text(RefinanceOverflowMessage()), tell);
        return;
    } catch (const std::invalid_argument &e) {
        refuse(text(RefinanceRefusedMessage(e.what())), tell);
        return;
    }
    lblNotice->hide();
    lblNotice->clear();
    showFigures();
}

void TfrmRefinance::showFigures()
{
    std::vector<RefinanceSummaryItem> items;
    if (m_refinancing)
        items = RefinanceSummary(*m_refinancing, m_format, m_dates);
    for (const RefinanceSummaryItem &item : items) {
        const Figure &f = m_figures.at(item.Name);
        QLabel *value = f.value;
        f.caption->setText(withColon(text(item.Caption)));
        value->setText(text(item.Value));
        // Heard as caption and figure together; renaming tells a screen reader of the change.
        const QString spoken = text(item.Caption) + QStringLiteral(": ") + text(item.Value);
        if (value->accessibleName() != spoken)
            value->setAccessibleName(spoken);
    }
    if (items.empty())
        for (const auto &[name, f] : m_figures) {
            f.value->clear();
            f.value->setAccessibleName(tr("%1: none").arg(f.words));
        }
}

void TfrmRefinance::refuse(const QString &reason, bool tell)
{
    m_refinancing.reset();
    showFigures();
    // Told, it is shown anew as an alert, so that a screen reader announces it even where its
    // text is the same.
    if (tell) {
        ShowAlert(lblNotice, reason);
        return;
    }
    lblNotice->setText(reason);
    lblNotice->show();
}

void TfrmRefinance::btnCopyClick()
{
    // The plain lines are for spreadsheets and scripts: English captions, ISO dates, "." as the
    // decimal point, as the program's files have them; the HTML table is for people.
    const CivilDate day = edtDate->date();
    const auto plainNumber = [](const TFnpNumericEdit *field) {
        return QString(field->text()).replace(TFnpNumericEdit::decimalSeparator(), QLatin1Char('.'));
    };
    std::vector<std::pair<QString, QString>> lines {
        {QLatin1String(DateCaption), text(FormatIsoDate(day))},
        {QLatin1String(RateCaption), plainNumber(edtRate)},
        {QLatin1String(YearsCaption), plainNumber(edtYears)},
        {QLatin1String(FeesCaption), plainNumber(edtFees)},
    };
    const double years = edtYears->Value();
    std::vector<std::pair<QString, QString>> shown {
        {tr("Refinance on"), text(FormatDate(day, m_dates))},
        {tr("New rate"), edtRate->text() + QLatin1Char('%')},
        {tr("New term"), years >= 1 && years <= 999 ? text(ScheduleTermText(int(years)))
                                                    : edtYears->text()},
        {tr("Fees"), text(ScheduleMoneyText(CentsFromValue(edtFees->Value()), m_format))},
    };
    if (m_refinancing) {
        for (const RefinanceSummaryItem &item : RefinanceSummary(*m_refinancing, m_format, m_dates))
            shown.emplace_back(text(item.Caption), text(item.Value));
        const EnglishCoreText english;
        for (const RefinanceSummaryItem &item : RefinanceSummary(*m_refinancing, m_format, m_dates))
            lines.emplace_back(text(item.Caption), text(item.Plain));
    } else {
        lines.emplace_back(lblNotice->text(), QString());
        shown.emplace_back(lblNotice->text(), QString());
    }
    QString tsv;
    for (const auto &[caption, value] : lines)
        tsv += caption + QLatin1Char('\t') + value + QLatin1Char('\n');
    QString html = QStringLiteral("<table>");
    for (const auto &[caption, value] : shown)
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>")
                    .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
    html += QStringLiteral("</table>");
    auto *mime = new QMimeData;
    mime->setText(tsv);
    mime->setHtml(html);
    QApplication::clipboard()->setMimeData(mime);
}

void TfrmRefinance::btnHelpClick()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : this;
    // The viewer belongs to the owner's window; it opens beside this one (or centred on it where
    // neither side has room), and once open it stays where the user put it.
    HelpViewer::forWindow(owner, RatemeshResources::helpRoot())
        ->showPage(QStringLiteral("refinance.html"), this);
}

void TfrmRefinance::btnCloseClick()
{
    close();
}
