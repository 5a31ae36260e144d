// SPDX-License-Identifier: MIT
// TfrmSchedule's parts, section by section: the summary, the table and the chart, the commands.
#include "ScheduleWindow.h"

#include "AccessibleParts.h"
#include "ArialFont.h"
#include "ChangesList.h"
#include "DateEdit.h"
#include "ExceptionGuard.h"
#include "FnpNumericEdit.h"
#include "PaymentPlansPanel.h"
#include "PayoffByPanel.h"
#include "ScheduleChart.h"
#include "ScheduleModel.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using windowparts::named;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

using windowparts::withColon;

// The caption of a summary item with its colon, and for the two fields the letter that moves
// the focus there with Alt.
QString captionOf(const ScheduleSummaryItem &item)
{
    QString caption = text(item.Caption);
    // The points are typed in percent of the loan amount.
    if (item.Id == ScheduleSummaryId::Points)
        caption += QStringLiteral(" (%)");
    // The letter is the first of its case in the caption; each language picks its own, apart
    // from the letters of the window's other captions.
    struct AltLetter
    {
        const char *letter;
        const char *comment;
    };
    static const std::pair<ScheduleSummaryId, AltLetter> altLetters[] = {
        {ScheduleSummaryId::FirstPayment,
         QT_TRANSLATE_NOOP3("TfrmSchedule", "F", "Alt letter in the first payment's caption")},
        {ScheduleSummaryId::Extra,
         QT_TRANSLATE_NOOP3("TfrmSchedule", "x", "Alt letter in the extra payment's caption")},
        {ScheduleSummaryId::Fees,
         QT_TRANSLATE_NOOP3("TfrmSchedule", "r", "Alt letter in the fees' caption")},
        {ScheduleSummaryId::Points,
         QT_TRANSLATE_NOOP3("TfrmSchedule", "t", "Alt letter in the points' caption")},
    };
    for (const auto &[id, alt] : altLetters) {
        if (id != item.Id)
            continue;
        const QString letter = QCoreApplication::translate("TfrmSchedule", alt.letter, alt.comment);
        if (const qsizetype at = letter.isEmpty() ? -1 : caption.indexOf(letter); at >= 0)
            caption.insert(at, QLatin1Char('&'));
    }
    return withColon(caption);
}

// The figures of the disclosure, which its box shows apart from the rest of the summary.
bool disclosed(ScheduleSummaryId id)
{
    return id == ScheduleSummaryId::Apr || id == ScheduleSummaryId::FinanceCharge
        || id == ScheduleSummaryId::AmountFinanced || id == ScheduleSummaryId::TotalOfPayments
        || id == ScheduleSummaryId::Aprc;
}

// A field for an amount or a percent, in the summary's font, as wide as `widest`.
TFnpNumericEdit *numberField(QWidget *parent, const QString &name, int decimals, double value,
                             const QString &widest)
{
    auto *field = named(new TFnpNumericEdit(parent), name);
    field->setFont(ArialFont(12));
    field->setLoading(true);
    field->setDecimals(decimals);
    field->setValue(value);
    field->setLoading(false);
    field->setMinimumWidth(QFontMetrics(field->font()).horizontalAdvance(widest) + 12);
    return field;
}

} // namespace

void TfrmSchedule::createComponents()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    createMenu(layout);
    createSummary(layout);
    // The terms and the plans: hidden for a loan as the grid lays it out, until the user asks.
    pnlTerms = new PaymentPlansPanel(this);
    const LoanTerms defaults;
    pnlTerms->setVisible(m_inputs.Frequency != defaults.Frequency
                         || m_inputs.Compounding != defaults.Compounding || m_inputs.LoanDate);
    layout->addWidget(pnlTerms);
    createChanges(layout);
    createTableAndChart(layout);
    createCommands(layout);
    connectCommands();
    setTabOrders();
}

void TfrmSchedule::createSummary(QBoxLayout *layout)
{
    // The loan, the fields, the totals: a caption and a figure for every summary item, in
    // the order the summary lists them, four pairs to a row; the disclosure in a box of its
    // own beside or below them.
    auto *summary = named(new QFrame(this), QStringLiteral("pnlSummary"));
    summary->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_summaryOuter = new QGridLayout(summary);
    m_summaryOuter->setContentsMargins(8, 6, 8, 6);
    m_summaryOuter->setHorizontalSpacing(10);
    m_summaryOuter->setVerticalSpacing(4);
    auto *grid = new QGridLayout;
    m_summaryGrid = grid;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    m_summaryOuter->addLayout(grid, 0, 0);
    m_summaryOuter->setColumnStretch(0, 1);
    pnlDisclosure = named(new QFrame(summary), QStringLiteral("pnlDisclosure"));
    pnlDisclosure->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_disclosureGrid = new QGridLayout(pnlDisclosure);
    m_disclosureGrid->setContentsMargins(8, 4, 8, 4);
    m_disclosureGrid->setHorizontalSpacing(10);
    m_disclosureGrid->setVerticalSpacing(2);
    const QFont bold = ArialFont(12, true);
    const std::vector<ScheduleSummaryItem> items = ScheduleSummary(*m_document);
    for (const ScheduleSummaryItem &item : items) {
        QWidget *parent = disclosed(item.Id) ? static_cast<QWidget *>(pnlDisclosure) : summary;
        auto *caption = named(new QLabel(captionOf(item), parent),
                              QStringLiteral("lbl") + text(item.Name) + QStringLiteral("Caption"));
        QWidget *value = nullptr;
        if (item.Id == ScheduleSummaryId::FirstPayment) {
            edtFirstPayment = named(new TDateEdit(summary), QStringLiteral("edtFirstPayment"));
            // No payment of the term may fall after the last day the program writes and reads.
            DateTextRules rules = TDateEdit::userRules();
            rules.setLatest(LatestFirstPayment(m_inputs.Years));
            edtFirstPayment->setRules(rules);
            edtFirstPayment->setDate(m_inputs.FirstPayment);
            edtFirstPayment->setMinimumWidth(
                QFontMetrics(edtFirstPayment->font())
                    .horizontalAdvance(rules.format(CivilDate {2028, 12, 28}) + QStringLiteral("00"))
                + 12);
            edtFirstPayment->setAccessibleDescription(rules.howToType()
                                                      + tr(" F4 opens a calendar."));
            value = edtFirstPayment;
        } else if (item.Id == ScheduleSummaryId::Extra) {
            edtExtra = numberField(summary, QStringLiteral("edtExtra"), 2,
                                   double(m_inputs.Extra) / 100.0, QStringLiteral("0000000000.00"));
            value = edtExtra;
        } else if (item.Id == ScheduleSummaryId::Fees) {
            edtFees = numberField(summary, QStringLiteral("edtFees"), 2,
                                  double(m_inputs.Fees) / 100.0, QStringLiteral("0000000000.00"));
            edtFees->setAccessibleDescription(
                tr("Paid to the lender when the loan is paid out; they count in the finance "
                   "charge and the annual percentage rate"));
            value = edtFees;
        } else if (item.Id == ScheduleSummaryId::Points) {
            edtPoints = numberField(summary, QStringLiteral("edtPoints"), 3,
                                    double(m_inputs.Points) / 1e9,
                                    QStringLiteral("000.000"));
            edtPoints->setAccessibleDescription(
                tr("Percent of the loan amount paid when the loan is paid out, from 0 to 100; "
                   "they count as the fees do"));
            value = edtPoints;
        } else {
            auto *figure = named(new QLabel(parent), QStringLiteral("lbl") + text(item.Name));
            figure->setFont(bold);
            figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_summaryLabels[item.Id] = {caption, figure};
            value = figure;
        }
        value->setAccessibleName(text(item.SpokenName));
        if (item.Id == ScheduleSummaryId::FirstPayment || item.Id == ScheduleSummaryId::Extra)
            m_fieldCaptions[item.Id] = caption;
        caption->setBuddy(value);
        if (disclosed(item.Id))
            m_disclosurePairs.push_back({caption, static_cast<QLabel *>(value)});
        else
            m_summaryPairs.push_back({caption, value});
    }
    auto figure = [this](ScheduleSummaryId id) { return m_summaryLabels.at(id).second; };
    lblAmount = figure(ScheduleSummaryId::Amount);
    lblRate = figure(ScheduleSummaryId::Rate);
    lblTerm = figure(ScheduleSummaryId::Term);
    lblPayment = figure(ScheduleSummaryId::Payment);
    lblCount = figure(ScheduleSummaryId::Count);
    lblPayoff = figure(ScheduleSummaryId::LastPayment);
    lblTotalPaid = figure(ScheduleSummaryId::TotalPaid);
    lblTotalInterest = figure(ScheduleSummaryId::TotalInterest);
    std::tie(lblSavedCaption, lblSaved) = m_summaryLabels.at(ScheduleSummaryId::PaymentsSaved);
    std::tie(lblInterestSavedCaption, lblInterestSaved)
        = m_summaryLabels.at(ScheduleSummaryId::InterestSaved);
    lblApr = figure(ScheduleSummaryId::Apr);
    lblFinanceCharge = figure(ScheduleSummaryId::FinanceCharge);
    lblAmountFinanced = figure(ScheduleSummaryId::AmountFinanced);
    lblTotalOfPayments = figure(ScheduleSummaryId::TotalOfPayments);
    lblAprc = figure(ScheduleSummaryId::Aprc);

    lblNotice = named(new QLabel(summary), QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    QPalette warn = lblNotice->palette();
    warn.setColor(QPalette::WindowText, QColor(160, 0, 0));
    lblNotice->setPalette(warn);
    lblNotice->setFont(bold);
    // Four pairs to a row: the loan, then the fields and the payments, then the totals with
    // the savings beside them, then the fees and the points.
    arrangeSummary(4);
    placeDisclosure(false);
    layout->addWidget(summary);
}

void TfrmSchedule::createTableAndChart(QBoxLayout *layout)
{
    // The table and the chart side by side.
    const QFont bold = ArialFont(12, true);
    auto *splitter = named(new QSplitter(Qt::Horizontal, this), QStringLiteral("splSchedule"));
    m_splitter = splitter;
    splitter->setChildrenCollapsible(false);
    tvSchedule = named(new QTreeView(splitter), QStringLiteral("tvSchedule"));
    tvSchedule->setModel(m_model);
    m_model->setYearFont(bold);
    tvSchedule->setUniformRowHeights(true);
    tvSchedule->setAlternatingRowColors(true);
    tvSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvSchedule->setAllColumnsShowFocus(true);
    tvSchedule->setAccessibleName(tr("Schedule"));
    tvSchedule->setAccessibleDescription(
        tr("One row per year with its sums; open a year to see its months"));
    tvSchedule->header()->setSectionsMovable(false);
    tvSchedule->header()->setStretchLastSection(false);
    tvSchedule->header()->setFont(bold);
    tvSchedule->header()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *chartBox = new QWidget(splitter);
    auto *chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(2);
    chtSchedule = named(new ScheduleChart(chartBox), QStringLiteral("chtSchedule"));
    chtSchedule->setFont(ArialFont(11));
    // The read-out: the year, what its payments paid and what is owed after it, on three lines
    // that never wrap; three lines high whatever it says, and as wide as its widest figures
    // (reserveReadOutWidth), so that neither it nor the buttons below it move as the pointer or
    // the figures change.
    lblChartYear = named(new QLabel(chartBox), QStringLiteral("lblChartYear"));
    lblChartYear->setWordWrap(false);
    lblChartYear->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblChartYear->setFixedHeight(QFontMetrics(lblChartYear->font()).lineSpacing() * 3 + 4);
    const QString noYear = text(ScheduleChartTexts().NoYear);
    lblChartYear->setText(noYear);
    lblChartYear->setAccessibleName(tr("Figures of the year shown in the chart"));
    chartLayout->addWidget(chtSchedule, 1);
    chartLayout->addWidget(lblChartYear);
    splitter->addWidget(tvSchedule);
    splitter->addWidget(chartBox);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    connect(chtSchedule, &ScheduleChart::highlightChanged, this, [this](int) { showReadOut(); });
}

void TfrmSchedule::createCommands(QBoxLayout *layout)
{
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto button = [&](const char *name, const QString &caption, const QString &tip) {
        auto *b = named(new QPushButton(caption, this), QLatin1String(name));
        b->setAutoDefault(false);
        b->setToolTip(tip);
        b->setAccessibleDescription(tip);
        return b;
    };
    btnExpandAll = button("btnExpandAll", tr("&Expand All"), tr("Opens every year to its months"));
    btnCollapseAll = button("btnCollapseAll", tr("Co&llapse All"), tr("Shows the years only"));
    btnPrint = button("btnPrint", tr("&Print Preview..."),
                      tr("Shows the printed schedule and its chart (Ctrl+P)"));
    btnSaveCsv = button("btnSaveCsv", tr("&Save as CSV..."),
                        tr("Saves every month in a file for spreadsheets (Ctrl+S)"));
    btnCopy
        = button("btnCopy", tr("C&opy"),
                 tr("Copies every month to the clipboard (Ctrl+Shift+C, or Ctrl+C in the table)"));
    btnPlans = button("btnPlans", tr("Payment Pla&ns"),
                      tr("Shows how often the loan is paid, how its interest "
                         "compounds, the loan date, and the payment plans side by "
                         "side"));
    btnPlans->setCheckable(true);
    // Reached with Alt+N rather than Tab, so that the tab chain of a loan as the grid lays it
    // out stays as it was; once open, the panel's fields are in the chain after the extra.
    btnPlans->setFocusPolicy(Qt::NoFocus);
    btnPlans->setChecked(!pnlTerms->isHidden());
    btnHelp = button("btnHelp", tr("&Help"), tr("Help on the schedule (F1)"));
    btnClose = button("btnClose", tr("&Close"), tr("Closes this window (Esc)"));
    buttons->addWidget(btnExpandAll);
    buttons->addWidget(btnCollapseAll);
    buttons->addWidget(btnPlans);
    buttons->addStretch(1);
    for (QPushButton *b : {btnPrint, btnSaveCsv, btnCopy, btnHelp, btnClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);
}

void TfrmSchedule::connectCommands()
{
    auto bind = [this](QPushButton *b, void (TfrmSchedule::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, b, handler] { RunGuarded(b, [&] { (this->*handler)(); }); });
    };
    bind(btnExpandAll, &TfrmSchedule::btnExpandAllClick);
    bind(btnCollapseAll, &TfrmSchedule::btnCollapseAllClick);
    bind(btnPrint, &TfrmSchedule::btnPrintClick);
    bind(btnSaveCsv, &TfrmSchedule::btnSaveCsvClick);
    bind(btnCopy, &TfrmSchedule::btnCopyClick);
    bind(btnHelp, &TfrmSchedule::btnHelpClick);
    bind(btnPlans, &TfrmSchedule::btnPlansClick);
    connect(pnlTerms, &PaymentPlansPanel::termsChanged, this,
            [this] { RunGuarded(pnlTerms, [this] { Recalculate(); }); });
    connect(pnlTerms, &PaymentPlansPanel::dateRefused, this, &TfrmSchedule::tellRefusal);
    bind(btnClose, &TfrmSchedule::btnCloseClick);

    auto shortcut = [this](const QKeySequence &keys, QPushButton *b) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, b, &QPushButton::click);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), btnPrint);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), btnCopy);
    shortcut(QKeySequence(Qt::Key_F1), btnHelp);
    shortcut(QKeySequence(Qt::Key_Escape), btnClose);

    // Every new text of a number field lays the loan out, also one the field does not report
    // as a change (a selection deleted, or replaced by a key the field then drops, leaves "0.00"
    // or fewer digits): what the field shows is always what the schedule is of. A text that
    // shows the loan laid out already (the field set back after a refusal) changes nothing.
    // A paste is one edit: laid out when its last character is in, and refused whole (the
    // field back to the amount before it) where the schedule cannot take it.
    for (TFnpNumericEdit *field : {edtExtra, edtFees, edtPoints}) {
        const auto edited = [this, field] {
            if (!field->isLoading() && !field->isPasting() && !fieldsShowTheLoan())
                RunGuarded(field, [this] { Recalculate(); });
        };
        connect(field, &QLineEdit::textChanged, this, edited);
        connect(field, &TFnpNumericEdit::OnPasted, this, edited);
    }
    // An amount too long for its field is refused whole, with the notice of one too large to
    // lay out.
    connect(edtExtra, &TFnpNumericEdit::OnTooLong, this,
            [this] { tellRefusal(text(ScheduleExtraOverflowMessage())); });
    for (TFnpNumericEdit *field : {edtFees, edtPoints})
        connect(field, &TFnpNumericEdit::OnTooLong, this,
                [this] { tellRefusal(text(ScheduleCostOverflowMessage())); });
    connect(edtFirstPayment, &TDateEdit::dateChanged, this,
            [this] { RunGuarded(edtFirstPayment, [this] { Recalculate(); }); });
    connect(edtFirstPayment, &TDateEdit::dateRefused, this, &TfrmSchedule::tellRefusal);
}

void TfrmSchedule::setTabOrders()
{
    setTabOrder(edtFirstPayment, edtExtra);
    setTabOrder(edtExtra, edtFees);
    setTabOrder(edtFees, edtPoints);
    setTabOrder(edtPoints, pnlTerms->cboFrequency);
    setTabOrder(pnlTerms->cboFrequency, pnlTerms->cboCompounding);
    setTabOrder(pnlTerms->cboCompounding, pnlTerms->edtLoanDate);
    setTabOrder(pnlTerms->edtLoanDate, pnlTerms->tblPlans);
    setTabOrder(pnlTerms->tblPlans, pnlPayoffBy->edtPayoffBy);
    setTabOrder(pnlPayoffBy->edtPayoffBy, pnlPayoffBy->btnUseExtra);
    setTabOrder(pnlPayoffBy->btnUseExtra, lstChanges->tvChanges);
    setTabOrder(lstChanges->tvChanges, lstChanges->btnAddChange);
    setTabOrder(lstChanges->btnAddChange, lstChanges->btnEditChange);
    setTabOrder(lstChanges->btnEditChange, lstChanges->btnRemoveChange);
    setTabOrder(lstChanges->btnRemoveChange, lstChanges->chkLowerPayment);
    setTabOrder(lstChanges->chkLowerPayment, lstChanges->chkKeepPayment);
    setTabOrder(lstChanges->chkKeepPayment, tvSchedule);
    setTabOrder(tvSchedule, chtSchedule);
    setTabOrder(chtSchedule, btnExpandAll);
    setTabOrder(btnExpandAll, btnCollapseAll);
    setTabOrder(btnCollapseAll, btnPrint);
    setTabOrder(btnPrint, btnSaveCsv);
    setTabOrder(btnSaveCsv, btnCopy);
    setTabOrder(btnCopy, btnHelp);
    setTabOrder(btnHelp, btnClose);
    // The splitter's handle and the labels take no focus; the tab chain is the list above.
    m_splitter->setFocusPolicy(Qt::NoFocus);
}
