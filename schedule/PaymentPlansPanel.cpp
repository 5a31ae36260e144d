// SPDX-License-Identifier: MIT
// PaymentPlansPanel: the schedule window's terms and the payment plans side by side.
#include "PaymentPlansPanel.h"

#include "DateEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

PaymentPlansPanel::PaymentPlansPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlTerms"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAccessibleName(tr("Payment plan and terms"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    auto caption = [this](const QString &words, QWidget *buddy) {
        auto *l = new QLabel(words, this);
        l->setBuddy(buddy);
        return l;
    };
    cboFrequency = new QComboBox(this);
    cboFrequency->setObjectName(QStringLiteral("cboFrequency"));
    for (const PaymentFrequency f : AllPaymentFrequencies)
        cboFrequency->addItem(text(ScheduleFrequencyText(f)), int(f));
    cboFrequency->setAccessibleName(tr("Pay"));
    cboFrequency->setAccessibleDescription(
        tr("How often the loan is paid; the accelerated plans pay a share of the "
           "monthly payment"));
    cboCompounding = new QComboBox(this);
    cboCompounding->setObjectName(QStringLiteral("cboCompounding"));
    for (const InterestCompounding c : AllCompoundings)
        cboCompounding->addItem(text(ScheduleCompoundingText(c)), int(c));
    cboCompounding->setAccessibleName(tr("Interest compounded"));
    cboCompounding->setAccessibleDescription(tr("How the interest compounds"));
    edtLoanDate = new TDateEdit(this);
    edtLoanDate->setObjectName(QStringLiteral("edtLoanDate"));
    const DateTextRules rules(QLocale().dateFormat(QLocale::ShortFormat));
    edtLoanDate->setRules(rules);
    edtLoanDate->setMinimumWidth(
        QFontMetrics(edtLoanDate->font())
            .horizontalAdvance(rules.format(CivilDate {2028, 12, 28}) + QStringLiteral("00"))
        + 12);
    edtLoanDate->setAccessibleName(tr("Loan date"));
    edtLoanDate->setAccessibleDescription(
        tr("The day the money is paid out, before the first payment; by default one "
           "period before it. ")
        + rules.howToType() + tr(" F4 opens a calendar."));

    grid->addWidget(caption(tr("Pa&y:"), cboFrequency), 0, 0);
    grid->addWidget(cboFrequency, 0, 1);
    grid->addWidget(caption(tr("Interest co&mpounded:"), cboCompounding), 0, 2);
    grid->addWidget(cboCompounding, 0, 3);
    grid->addWidget(caption(tr("Loan &date:"), edtLoanDate), 0, 4);
    grid->addWidget(edtLoanDate, 0, 5);
    grid->setColumnStretch(6, 1);

    const std::vector<SchedulePlanColumn> columns = SchedulePlanColumns();
    tblPlans = new QTableWidget(int(ComparedPlans.size()), int(columns.size()), this);
    tblPlans->setObjectName(QStringLiteral("tblPlans"));
    tblPlans->setAccessibleName(text(SchedulePlansHeading()));
    tblPlans->setAccessibleDescription(
        tr("The same loan under each plan; Enter or a double-click on a row makes "
           "it the schedule's plan"));
    tblPlans->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPlans->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPlans->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPlans->verticalHeader()->hide();
    tblPlans->setTabKeyNavigation(false);
    QStringList headings;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        headings << text(columns[c].Heading);
        auto *heading = new QTableWidgetItem(text(columns[c].Heading));
        heading->setToolTip(text(columns[c].Description));
        tblPlans->setHorizontalHeaderItem(int(c), heading);
    }
    lblPlansExplanation = new QLabel(text(SchedulePlansExplanation()), this);
    lblPlansExplanation->setObjectName(QStringLiteral("lblPlansExplanation"));
    lblPlansExplanation->setWordWrap(true);
    lblPlansExplanation->installEventFilter(this);
    grid->addWidget(tblPlans, 1, 0, 1, 7);
    grid->addWidget(lblPlansExplanation, 2, 0, 1, 7);

    connect(cboFrequency, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            Q_EMIT termsChanged();
    });
    connect(cboCompounding, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            Q_EMIT termsChanged();
    });
    connect(edtLoanDate, &TDateEdit::dateChanged, this, [this](const CivilDate &date) {
        m_loanDate = date;
        Q_EMIT termsChanged();
    });
    connect(edtLoanDate, &TDateEdit::dateRefused, this, &PaymentPlansPanel::dateRefused);
    // Enter and a double-click both activate a row.
    connect(tblPlans, &QTableWidget::cellActivated, this,
            [this](int row, int) { choosePlan(row); });
}

void PaymentPlansPanel::choosePlan(int row)
{
    if (row < 0 || row >= int(ComparedPlans.size()))
        return;
    const int index = cboFrequency->findData(int(ComparedPlans[std::size_t(row)]));
    if (index != cboFrequency->currentIndex())
        cboFrequency->setCurrentIndex(index); // raises termsChanged
}

PaymentFrequency PaymentPlansPanel::frequency() const
{
    return PaymentFrequency(cboFrequency->currentData().toInt());
}

InterestCompounding PaymentPlansPanel::compounding() const
{
    return InterestCompounding(cboCompounding->currentData().toInt());
}

void PaymentPlansPanel::showTerms(const ScheduleDocument &d,
                                  const std::vector<PlanComparison> *plans)
{
    m_showing = true;
    cboFrequency->setCurrentIndex(cboFrequency->findData(int(d.Inputs.Frequency)));
    cboCompounding->setCurrentIndex(cboCompounding->findData(int(d.Inputs.Compounding)));
    m_loanDate = d.Inputs.LoanDate;
    edtLoanDate->setDate(d.Result.LoanDate);
    m_showing = false;
    if (!plans)
        return;
    const std::vector<SchedulePlanColumn> columns = SchedulePlanColumns();
    for (std::size_t r = 0; r < plans->size() && int(r) < tblPlans->rowCount(); ++r) {
        const PlanComparison &plan = (*plans)[r];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            auto *item = new QTableWidgetItem(text(SchedulePlanCellText(d, columns[c].Id, plan)));
            item->setTextAlignment(Qt::AlignVCenter
                                   | (columns[c].Amount ? Qt::AlignRight : Qt::AlignLeft));
            if (plan.Frequency == d.Inputs.Frequency) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            tblPlans->setItem(int(r), int(c), item);
        }
    }
    tblPlans->resizeColumnsToContents();
    int height = tblPlans->horizontalHeader()->height() + 2 * tblPlans->frameWidth();
    for (int r = 0; r < tblPlans->rowCount(); ++r)
        height += tblPlans->rowHeight(r);
    tblPlans->setFixedHeight(height);
}

bool PaymentPlansPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A window's least height does not ask its wrapped words how tall they are at its width, so
    // the words would be drawn over the plans in a window no taller than that: the words' least
    // height follows the lines they take at the width they are given.
    if (watched == lblPlansExplanation && event->type() == QEvent::Resize) {
        const int needed = lblPlansExplanation->heightForWidth(lblPlansExplanation->width());
        if (needed > 0 && needed != lblPlansExplanation->minimumHeight())
            lblPlansExplanation->setMinimumHeight(needed);
    }
    return QFrame::eventFilter(watched, event);
}
