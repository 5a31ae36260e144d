// SPDX-License-Identifier: MIT
// PayoffByPanel: "pay it off by" a date, with the extra per payment that it needs.
#include "PayoffByPanel.h"

#include "AccessibleParts.h"
#include "DateEdit.h"
#include "Errors.h"
#include "ScheduleText.h"
#include "UserDateFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <stdexcept>

namespace {

QString dateText(const CivilDate &date)
{
    return QString::fromStdString(FormatDate(date, UserDateFormat()));
}

} // namespace

PayoffByPanel::PayoffByPanel(const NumberFormat &format, QWidget *parent)
    : QWidget(parent)
    , m_format(format)
{
    setObjectName(QStringLiteral("pnlPayoffBy"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *caption = new QLabel(tr("Pay off &by:"), this);
    edtPayoffBy = new TDateEdit(this);
    edtPayoffBy->setObjectName(QStringLiteral("edtPayoffBy"));
    edtPayoffBy->setAccessibleName(tr("Pay off by date"));
    edtPayoffBy->setAccessibleDescription(
        tr("The extra each payment needs to pay the loan off by this date shows beside it")
        + QStringLiteral(". ") + edtPayoffBy->rules().howToType() + tr(" F4 opens a calendar."));
    caption->setBuddy(edtPayoffBy);
    lblPayoffExtra = new QLabel(this);
    lblPayoffExtra->setObjectName(QStringLiteral("lblPayoffExtra"));
    lblPayoffExtra->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Heard by its name, with what it says as its text.
    InstallLabelTextAccessible();
    MarkLabelAsText(lblPayoffExtra, tr("Extra needed to pay off by the date"));
    btnUseExtra = new QPushButton(tr("&Use as Extra"), this);
    btnUseExtra->setObjectName(QStringLiteral("btnUseExtra"));
    btnUseExtra->setAutoDefault(false);
    btnUseExtra->setAccessibleDescription(
        tr("Makes the extra needed the schedule's extra each payment"));
    layout->addWidget(caption);
    layout->addWidget(edtPayoffBy);
    layout->addWidget(lblPayoffExtra, 1);
    layout->addWidget(btnUseExtra);
    connect(edtPayoffBy, &TDateEdit::dateChanged, this, &PayoffByPanel::find);
    connect(edtPayoffBy, &TDateEdit::dateRefused, lblPayoffExtra, &QLabel::setText);
    connect(btnUseExtra, &QPushButton::clicked, this, [this] {
        if (m_found && m_result.Reachable)
            Q_EMIT useExtra(m_result.Extra);
    });
    btnUseExtra->setEnabled(false);
}

void PayoffByPanel::setLoan(const LoanTerms &terms)
{
    m_terms = terms;
    m_haveLoan = true;
    find();
}

void PayoffByPanel::setDate(const CivilDate &date)
{
    edtPayoffBy->setDate(date);
    find();
}

CivilDate PayoffByPanel::date() const
{
    return edtPayoffBy->date();
}

void PayoffByPanel::find()
{
    m_found = false;
    if (m_haveLoan) {
        try {
            m_result = FindPayoffExtra(m_terms, date());
            m_found = true;
        } catch (const EMathError &) {
        } catch (const std::invalid_argument &) { }
    }
    if (!m_found)
        lblPayoffExtra->setText(QString());
    else if (!m_result.Reachable)
        lblPayoffExtra->setText(
            tr("No extra pays it off by then; the earliest is %1.").arg(dateText(m_result.Payoff)));
    else if (m_result.Extra == 0)
        lblPayoffExtra->setText(
            tr("Paid off by then without an extra (on %1).").arg(dateText(m_result.Payoff)));
    else
        lblPayoffExtra->setText(
            tr("Extra needed: %1 each payment (paid off on %2).")
                .arg(QString::fromStdString(ScheduleMoneyText(m_result.Extra, m_format)),
                     dateText(m_result.Payoff)));
    btnUseExtra->setEnabled(m_found && m_result.Reachable && m_result.Extra != m_terms.Extra);
}
